#pragma once

#include "ui/messplatz/prepared_sampling.h"
#include "ui/messplatz/sampling_input.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace kvantolab {

// Computes the tab "Abtastung" on a thread of its own and prepares there what the tab shows,
// as TMeasurementWorker does for the station: each request gets the next number, a request
// overtaken before its turn is skipped, a result that arrives after a newer request is dropped,
// and both hand-overs are posted at low priority, behind the main window's pending repaint.
class TSamplingWorker : public QObject {
    Q_OBJECT
public:
    explicit TSamplingWorker(QObject* parent = nullptr);
    ~TSamplingWorker() override;

    void Request(std::shared_ptr<const SamplingInput> input, int plotScale);
    bool Busy() const { return delivered_ != requested_; }

signals:
    void ready(kvantolab::SharedPreparedSampling prepared);

protected:
    bool event(QEvent* event) override;

private:
    void Start(int number, const std::shared_ptr<const SamplingInput>& input, int plotScale);
    void Deliver(int number, const SharedPreparedSampling& prepared);

    QThread thread_;
    QObject* context_; // lives in thread_
    std::shared_ptr<std::atomic<int>> newest_;
    int requested_ = 0;
    int delivered_ = 0;
};

} // namespace kvantolab
