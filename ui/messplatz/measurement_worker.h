#pragma once

#include "ui/messplatz/station_input.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace kvantolab {

using SharedMeasurement = std::shared_ptr<const measure::Measurement>;

// Runs the measurement station on a thread of its own, so that no computation lies on the
// main window's paint path. Each request gets the next number; a request that a newer one has
// overtaken before its turn is skipped, and a result that arrives after a newer request was
// made is dropped, so `ready` only ever delivers the newest state.
class TMeasurementWorker : public QObject {
    Q_OBJECT
public:
    explicit TMeasurementWorker(QObject* parent = nullptr);
    ~TMeasurementWorker() override;

    void Request(const StationInput& input);
    // True while a request is waiting for its result.
    bool Busy() const { return delivered_ != requested_; }

signals:
    // The measurement of the newest request, delivered in the thread of this object.
    void ready(kvantolab::SharedMeasurement measurement);

private:
    void Deliver(int number, const SharedMeasurement& measurement);

    QThread thread_;
    QObject* context_; // lives in thread_, owns the station
    std::shared_ptr<std::atomic<int>> newest_;
    int requested_ = 0;
    int delivered_ = 0;
};

} // namespace kvantolab
