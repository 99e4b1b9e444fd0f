#include "ui/widgets/label.h"

#include <QMouseEvent>

namespace kvantolab {

TLabel::TLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
               bool sizesToText)
    : QLabel(parent), sizesToText_(sizesToText) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
    setText(text);
    if (sizesToText_)
        FitToText();
}

void TLabel::setCaption(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    if (sizesToText_)
        FitToText();
}

void TLabel::FitToText() {
    resize(fontMetrics().horizontalAdvance(text()), height());
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kvantolab
