/*
 * Keeps a panel's colour and caption, repaints when either changes, and turns a left press and
 * release into clicked. The setters only schedule a repaint through update(), and paintEvent then
 * draws from the stored values.
 */
#include "ui/widgets/panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvantolab {

TPanel::TPanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& color,
               Bevel bevel)
    : QWidget(parent), color_(color), bevel_(bevel) {
    setObjectName(name);
    setGeometry(geometry);
    // Qt no longer erases the background before painting, so paintEvent has to cover the whole
    // rectangle.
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
    PaintPanelFace(painter, rect(), color_, bevel_, caption_,
                   palette().color(QPalette::WindowText));
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the panel still clears pressed_ but emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace kvantolab
