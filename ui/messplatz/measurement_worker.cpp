#include "ui/messplatz/measurement_worker.h"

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

void TMeasurementWorker::Request(const StationInput& input) {
    const int number = ++requested_;
    newest_->store(number);
    auto* context = static_cast<StationContext*>(context_);
    auto shared = std::make_shared<const StationInput>(input);
    QMetaObject::invokeMethod(
        context,
        [this, context, number, shared, newest = newest_] {
            if (newest->load() != number)
                return;
            auto result = std::make_shared<const measure::Measurement>(
                context->station.Update(shared->model, shared->settings));
            // Queued to this object's thread; discarded with the object if it is gone.
            QMetaObject::invokeMethod(
                this, [this, number, result] { Deliver(number, result); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TMeasurementWorker::Deliver(int number, const SharedMeasurement& measurement) {
    if (number != requested_)
        return; // overtaken by a newer request
    delivered_ = number;
    emit ready(measurement);
}

} // namespace kvantolab
