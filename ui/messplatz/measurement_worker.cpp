#include "ui/messplatz/measurement_worker.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace kvantolab {

namespace {

// The station and the object its requests are queued on; both live in the worker's thread.
class StationContext : public QObject {
public:
    measure::MeasurementStation station;
};

// A call posted to the worker object in the window's thread at low priority: it runs after the
// events posted before it, a widget's pending repaint included (Qt posts those at low priority
// too), and after every event of normal priority.
class LateCall : public QEvent {
public:
    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    explicit LateCall(std::function<void()> call) : QEvent(Type()), call_(std::move(call)) {}
    void Run() const { call_(); }

private:
    std::function<void()> call_;
};

void PostLate(QObject* receiver, std::function<void()> call) {
    QCoreApplication::postEvent(receiver, new LateCall(std::move(call)), Qt::LowEventPriority);
}

// The computation yields to the main window. QThread's priorities below normal change nothing
// for Linux's default scheduler, so the thread is given a nice value of its own: when the main
// thread wakes to repaint, the scheduler takes the processor from the computation at once
// instead of letting it finish its time slice (several milliseconds).
void YieldToTheWindow() {
#ifdef __linux__
    constexpr int kNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kNice);
#endif
}

} // namespace

TMeasurementWorker::TMeasurementWorker(QObject* parent)
    : QObject(parent), context_(new StationContext),
      newest_(std::make_shared<std::atomic<int>>(0)) {
    thread_.setObjectName(QStringLiteral("Messplatz"));
    context_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    connect(&thread_, &QThread::started, context_, &YieldToTheWindow, Qt::DirectConnection);
    thread_.start(QThread::LowPriority);
}

TMeasurementWorker::~TMeasurementWorker() {
    newest_->store(-1); // skip whatever is still queued
    thread_.quit();
    thread_.wait();
}

void TMeasurementWorker::Request(std::shared_ptr<const StationInput> input, int plotScale) {
    const int number = ++requested_;
    newest_->store(number);
    PostLate(this, [this, number, input = std::move(input), plotScale] {
        Start(number, input, plotScale);
    });
}

void TMeasurementWorker::Start(int number, const std::shared_ptr<const StationInput>& input,
                               int plotScale) {
    if (newest_->load() != number)
        return; // overtaken before its turn
    auto* context = static_cast<StationContext*>(context_);
    QMetaObject::invokeMethod(
        context,
        [this, context, number, input, plotScale, newest = newest_] {
            if (newest->load() != number)
                return;
            auto measurement = std::make_shared<const measure::Measurement>(
                context->station.Update(input->model, input->settings));
            if (newest->load() != number)
                return;
            auto prepared = std::make_shared<const PreparedMeasurement>(
                PrepareMeasurement(std::move(measurement), plotScale));
            // Posted to this object's thread; discarded with the object if it is gone.
            PostLate(this, [this, number, prepared] { Deliver(number, prepared); });
        },
        Qt::QueuedConnection);
}

bool TMeasurementWorker::event(QEvent* event) {
    if (event->type() == LateCall::Type()) {
        static_cast<const LateCall*>(event)->Run();
        return true;
    }
    return QObject::event(event);
}

void TMeasurementWorker::Deliver(int number, const SharedPrepared& prepared) {
    if (number != requested_)
        return; // overtaken by a newer request
    delivered_ = number;
    emit ready(prepared);
}

} // namespace kvantolab
