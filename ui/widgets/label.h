#pragma once

#include <QLabel>

namespace kvantolab {

// One line of static text on its parent's background. A label that sizes itself takes the width
// of its text whenever the text changes. A label swallows mouse presses, so a click on it never
// reaches the panel beneath.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
           bool sizesToText);

    void setCaption(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitToText();
    bool sizesToText_;
};

} // namespace kvantolab
