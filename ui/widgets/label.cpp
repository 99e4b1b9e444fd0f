/*
 * Draws one line of plain text at a baseline it works out itself, in a widget resized to fit the
 * text. The constructor and setCaption both set the text first and then call FitToText, which
 * measures the stored text.
 */
#include "ui/widgets/label.h"

#include "plot/qt/window_font.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvantolab {

namespace {
constexpr int kTextCellHeight = 13;
}

TLabel::TLabel(QWidget* parent, const QString& name, const QPoint& position, const QString& text)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
    // The width of 0 only lasts until FitToText below.
    setGeometry(position.x(), position.y(), 0, kTextCellHeight);
    setText(text);
    FitToText();
}

void TLabel::setCaption(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    FitToText();
}

void TLabel::FitToText() {
    resize(fontMetrics().horizontalAdvance(text()), kTextCellHeight);
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // The ascent is measured on the first paint, while textAscent_ is still -1, and again after a
    // font change.
    if (font() != ascentFont_ || textAscent_ < 0) {
        ascentFont_ = font();
        textAscent_ = TextCellAscent(ascentFont_);
    }
    painter.drawText(QPoint(0, textAscent_), text());
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // An ignored mouse event would be passed on to the parent widget.
    event->accept();
}
void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kvantolab
