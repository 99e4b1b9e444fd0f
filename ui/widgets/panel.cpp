#include "ui/widgets/panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvantolab {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// Draws `width` rings of a bevel inside `rect`: light on the top and left, dark on the bottom
// and right for a raised bevel, the other way round for a lowered one. Returns what is inside.
QRect DrawBevel(QPainter& painter, QRect rect, int width, bool raised) {
    const QColor topLeft = raised ? kHighlight : kShadow;
    const QColor bottomRight = raised ? kShadow : kHighlight;
    for (int i = 0; i < width; ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace

TPanel::TPanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& color,
               Bevel bevel)
    : QWidget(parent), color_(color), bevel_(bevel) {
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void TPanel::setCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    if (bevel_ == Bevel::Group) {
        const QRect inner = DrawBevel(painter, rect(), 2, true);
        DrawBevel(painter, inner, 2, false);
    } else {
        DrawBevel(painter, rect(), 1, true);
    }
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace kvantolab
