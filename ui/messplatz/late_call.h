#pragma once

#include <QEvent>

#include <functional>

class QObject;

namespace kvantolab {

// A call posted to an object at low priority: it runs after the events posted before it, a
// widget's pending repaint included (Qt posts those at low priority too), and after every event
// of normal priority. The receiver runs it from its event(): see RunLateCall.
class LateCall : public QEvent {
public:
    static QEvent::Type Type();
    explicit LateCall(std::function<void()> call) : QEvent(Type()), call_(std::move(call)) {}
    void Run() const { call_(); }

private:
    std::function<void()> call_;
};

void PostLate(QObject* receiver, std::function<void()> call);

// Runs the call when `event` is a LateCall; false for any other event.
bool RunLateCall(QEvent* event);

// Lets the calling thread yield to the window's: QThread's priorities below normal change
// nothing for Linux's default scheduler, so the thread is given a nice value of its own. When
// the main thread wakes to repaint, the scheduler takes the processor from the computation at
// once instead of letting it finish its time slice (several milliseconds).
void YieldToTheWindow();

} // namespace kvantolab
