#pragma once

#include "ui/messplatz/prepared_measurement.h"
#include "ui/messplatz/station_input.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace kvantolab {

// Runs the measurement station on a thread of its own and prepares there what the window shows
// of the result (plots painted, table texts formatted), so that neither computation nor
// painting lies on the main window's paint path. Each request gets the next number; a request
// that a newer one has overtaken before its turn is skipped, and a result that arrives after a
// newer request was made is dropped, so `ready` only ever delivers the newest state.
//
// Both hand-overs are posted at low priority, behind a repaint the main window has asked for:
// the computation starts after the main window's pending paint, and the result reaches the
// window's widgets only after it too.
class TMeasurementWorker : public QObject {
    Q_OBJECT
public:
    explicit TMeasurementWorker(QObject* parent = nullptr);
    ~TMeasurementWorker() override;

    // `plotScale`: device pixels per pixel of the plots' pictures.
    void Request(std::shared_ptr<const StationInput> input, int plotScale);
    // True while a request is waiting for its result.
    bool Busy() const { return delivered_ != requested_; }

signals:
    // The prepared measurement of the newest request, delivered in the thread of this object.
    void ready(kvantolab::SharedPrepared prepared);

protected:
    bool event(QEvent* event) override;

private:
    void Start(int number, const std::shared_ptr<const StationInput>& input, int plotScale);
    void Deliver(int number, const SharedPrepared& prepared);

    QThread thread_;
    QObject* context_; // lives in thread_, owns the station
    std::shared_ptr<std::atomic<int>> newest_;
    int requested_ = 0;
    int delivered_ = 0;
};

} // namespace kvantolab
