/*
 * Runs the sampling computation and its painting on a background thread and brings the outcome
 * back to the thread of this object. Request numbers the input, Start queues it to the worker
 * thread, and Deliver emits it; the number is checked again along the way, so an overtaken request
 * is not announced.
 */
#include "ui/messplatz/sampling_worker.h"

#include "ui/messplatz/late_call.h"

namespace kvantolab {

TSamplingWorker::TSamplingWorker(QObject* parent)
    : QObject(parent), context_(new QObject), newest_(std::make_shared<std::atomic<int>>(0)) {
    thread_.setObjectName(QStringLiteral("Abtastung"));
    // Made without a parent, as Qt refuses to move a child object; calls invoked on it run in
    // thread_.
    context_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    connect(&thread_, &QThread::started, context_, &YieldToTheWindow, Qt::DirectConnection);
    thread_.start(QThread::LowPriority);
}

TSamplingWorker::~TSamplingWorker() {
    newest_->store(-1); // skip whatever is still queued
    thread_.quit();
    // The queued lambdas use this object, so it must outlive the running one.
    thread_.wait();
}

void TSamplingWorker::Request(std::shared_ptr<const SamplingInput> input, int plotScale) {
    const int number = ++requested_;
    // requested_ stays on this object's thread; the atomic copy is what the worker reads. With
    // requests 1 and 2 in quick succession, 1 finds 2 here and stops.
    newest_->store(number);
    PostLate(this, [this, number, input = std::move(input), plotScale] {
        Start(number, input, plotScale);
    });
}

void TSamplingWorker::Start(int number, const std::shared_ptr<const SamplingInput>& input,
                            int plotScale) {
    if (newest_->load() != number)
        return; // overtaken before its turn
    QMetaObject::invokeMethod(
        context_,
        [this, number, input, plotScale, newest = newest_] {
            if (newest->load() != number)
                return;
            auto result = std::make_shared<const measure::SamplingResult>(
                measure::ComputeSampling(input->model, input->settings));
            if (newest->load() != number)
                return;
            auto prepared = std::make_shared<const PreparedSampling>(
                PrepareSampling(std::move(result), input->model, plotScale));
            // Posted to this object's thread; discarded with the object if it is gone.
            PostLate(this, [this, number, prepared] { Deliver(number, prepared); });
        },
        Qt::QueuedConnection);
}

bool TSamplingWorker::event(QEvent* event) {
    return RunLateCall(event) || QObject::event(event);
}

void TSamplingWorker::Deliver(int number, const SharedPreparedSampling& prepared) {
    if (number != requested_)
        return; // overtaken by a newer request
    delivered_ = number;
    emit ready(prepared);
}

} // namespace kvantolab
