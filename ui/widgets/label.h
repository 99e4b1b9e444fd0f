#pragma once

#include <QLabel>

namespace kvantolab {

// One line of static text on its parent's background, as wide as its text and one text cell
// (13 pixels) high. The text sits in the cell as the diagram's texts do: the baseline 11 rows
// below the label's top for Tahoma at 11 pixels. A label swallows mouse presses, so a click on
// it never reaches the panel beneath.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& name, const QPoint& position, const QString& text);

    void setCaption(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitToText();

    // The rows from the top of the text cell to the baseline, for the font it was measured in.
    QFont ascentFont_;
    int textAscent_ = -1;
};

} // namespace kvantolab
