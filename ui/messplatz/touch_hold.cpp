/*
 * Watches a widget's mouse events and emits held() when a synthesized left press lasts long
 * enough. A press starts the timer; moving too far, releasing, hiding the widget or deactivating
 * its window stops it. Only a timer that runs out emits.
 */
#include "ui/messplatz/touch_hold.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace kvantolab {

TTouchHold::TTouchHold(QWidget* area) : QObject(area), area_(area) {
    // Single shot, so one press gives at most one held().
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TTouchHold::held);
    area_->installEventFilter(this);
}

bool TTouchHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->source() == Qt::MouseEventNotSynthesized || press->button() != Qt::LeftButton) {
            // Another kind of press also ends a hold already under way.
            timer_.stop();
            break;
        }
        pressedAt_ = press->position().toPoint();
        timer_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        break;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a limit of 10, a move of 6 across and 5 down
        // makes 11 and ends the hold.
        if ((move->position().toPoint() - pressedAt_).manhattanLength() >
            QGuiApplication::styleHints()->startDragDistance())
            timer_.stop();
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        timer_.stop();
        break;
    default:
        break;
    }
    return false; // the widget gets every event as before
}

} // namespace kvantolab
