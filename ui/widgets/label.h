#pragma once

#include <QLabel>

namespace kvantolab {

// One line of static text on its parent's background, as wide as its text and one text cell
// (13 pixels) high. A label swallows mouse presses, so a click on it never reaches the panel
// beneath.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& name, const QPoint& position, const QString& text);

    void setCaption(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitToText();
};

} // namespace kvantolab
