#pragma once

#include "ui/messplatz/measurement_worker.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTabWidget;
class QTimer;

namespace kvantolab {

class TListenTab;
class TSnTab;
class TSoundPlayer;
class TSpectrumTab;

// The window "Messplatz": hearing the quantisation, S/N over N and the error's spectrum for the
// main window's model. It only reads the model: ModelChanged, called after each redraw of the
// main window, hands a copy of the parameters to the worker when one has changed; the worker
// computes and paints on its own thread, and the tabs take over the pictures and texts when
// they arrive, after the main window's repaint. While the window is hidden nothing is computed.
class TMessplatzWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMessplatzWindow(const TSignalModel& model);
    ~TMessplatzWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    TListenTab* listenTab() const { return listen_; }
    TSnTab* snTab() const { return sn_; }
    TSpectrumTab* spectrumTab() const { return spectrum_; }
    TSoundPlayer* player() const { return player_; }
    // The newest measurement shown, if any.
    const SharedMeasurement& Shown() const { return shown_; }
    // The same with its plots and table texts as the tabs show them.
    const SharedPrepared& ShownPrepared() const { return shownPrepared_; }
    // Computations started so far (a redraw without a parameter change starts none).
    int ComputationsStarted() const { return started_; }
    bool Computing() const { return worker_->Busy(); }

    // Puts the window where it first opens: on the screen of `mainWindow`, whole within its
    // available area, beside the main window or over its diagram (messplatz_placement.h).
    void PlaceBeside(const QWidget& mainWindow);

    void ModelChanged();
    void StopSound();

signals:
    // A new measurement is shown.
    void measurementShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<const StationInput> CurrentInput() const;
    int PlotScale() const;
    void RequestIfChanged();
    void ShowComputing();
    void Show(const SharedPrepared& prepared);
    void Play(measure::SoundSource source);

    const TSignalModel& model_;
    TMeasurementWorker* worker_;
    TSoundPlayer* player_;
    QTabWidget* tabs_;
    TListenTab* listen_;
    TSnTab* sn_;
    TSpectrumTab* spectrum_;
    QLabel* state_;
    QTimer* computingNote_;
    std::shared_ptr<const StationInput> requested_;
    SharedMeasurement shown_;
    SharedPrepared shownPrepared_;
    std::optional<measure::SoundSource> pendingPlay_; // clicked while computing
    int started_ = 0;
};

} // namespace kvantolab
