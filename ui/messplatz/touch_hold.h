#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

namespace kvantolab {

// A long press of a finger on a widget: the press that the platform turns into a mouse press
// (a touch the widget does not take itself) held without moving for the desktop's press-and-hold
// time. A real mouse is left alone, and the widget sees every event as before.
class TTouchHold : public QObject {
    Q_OBJECT
public:
    explicit TTouchHold(QWidget* area);

signals:
    void held();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
    QTimer timer_;
    QPoint pressedAt_;
};

} // namespace kvantolab
