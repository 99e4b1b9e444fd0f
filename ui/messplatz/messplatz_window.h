#pragma once

#include "ui/messplatz/measurement_worker.h"
#include "ui/messplatz/sampling_worker.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTabWidget;
class QTimer;

namespace kvantolab {

class TListenTab;
class TSamplingTab;
class TSnTab;
class TSoundPlayer;
class TSpectrumTab;

// The window "Messplatz": hearing the quantisation, S/N over N, the error's spectrum and the
// sampling of a sine at a frequency of its own for the main window's model. It only reads the
// model: ModelChanged, called after each redraw of the main window, hands a copy of the parameters
// to the worker when one has changed; the worker computes and paints on its own thread, and the
// tabs take over the pictures and texts when they arrive, after the main window's repaint. While
// the window is hidden nothing is computed.
class TMessplatzWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMessplatzWindow(const TSignalModel& model);
    ~TMessplatzWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    TListenTab* listenTab() const { return listen_; }
    TSnTab* snTab() const { return sn_; }
    TSpectrumTab* spectrumTab() const { return spectrum_; }
    TSamplingTab* samplingTab() const { return sampling_; }
    TSoundPlayer* player() const { return player_; }
    // The newest measurement shown, if any.
    const SharedMeasurement& Shown() const { return shown_; }
    // The same with its plots and table texts as the tabs show them.
    const SharedPrepared& ShownPrepared() const { return shownPrepared_; }
    // Computations started so far (a redraw without a parameter change starts none).
    int ComputationsStarted() const { return started_; }
    bool Computing() const { return worker_->Busy(); }
    // The same for the tab "Abtastung", which is computed on a worker of its own.
    const SharedPreparedSampling& ShownSampling() const { return shownSampling_; }
    int SamplingComputationsStarted() const { return samplingStarted_; }
    bool ComputingSampling() const { return samplingWorker_->Busy(); }

    // Puts the window where it first opens: on the screen of `mainWindow`, whole within its
    // available area, beside the main window or over its diagram (messplatz_placement.h).
    void PlaceBeside(const QWidget& mainWindow);

    void ModelChanged();
    void StopSound();

signals:
    // A new measurement is shown.
    void measurementShown();
    // A new result of the tab "Abtastung" is shown.
    void samplingShown();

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
    std::shared_ptr<const SamplingInput> CurrentSamplingInput() const;
    void RequestSamplingIfChanged();
    void ShowSampling(const SharedPreparedSampling& prepared);
    void PlaySampling(measure::SamplingSource source);

    const TSignalModel& model_;
    TMeasurementWorker* worker_;
    TSoundPlayer* player_;
    QTabWidget* tabs_;
    TListenTab* listen_;
    TSnTab* sn_;
    TSpectrumTab* spectrum_;
    TSamplingTab* sampling_;
    TSamplingWorker* samplingWorker_;
    QLabel* state_;
    QTimer* computingNote_;
    std::shared_ptr<const StationInput> requested_;
    SharedMeasurement shown_;
    SharedPrepared shownPrepared_;
    std::optional<measure::SoundSource> pendingPlay_; // clicked while computing
    int started_ = 0;
    std::shared_ptr<const SamplingInput> samplingRequested_;
    SharedPreparedSampling shownSampling_;
    std::optional<measure::SamplingSource> pendingSamplingPlay_;
    int samplingStarted_ = 0;
};

} // namespace kvantolab
