#include "ui/messplatz/measurement_worker.h"

#include "ui/messplatz/late_call.h"

namespace kvantolab {

namespace {

// The station and the object its requests are queued on; both live in the worker's thread.
class StationContext : public QObject {
public:
    measure::MeasurementStation station;
};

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
    return RunLateCall(event) || QObject::event(event);
}

void TMeasurementWorker::Deliver(int number, const SharedPrepared& prepared) {
    if (number != requested_)
        return; // overtaken by a newer request
    delivered_ = number;
    emit ready(prepared);
}

} // namespace kvantolab
