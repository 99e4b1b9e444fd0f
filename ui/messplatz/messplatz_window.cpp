/*
 * Turns changes of the model and of the tabs' settings into requests to two workers, and hands
 * their results to the tabs and the player. The measurement and the sampling take parallel paths,
 * each with its last requested input, its last shown result and a play click that may wait for a
 * result. A request goes out when the input differs from the last requested one; the worker's
 * ready signal then leads to Show or ShowSampling. At most one click waits at a time, since a play
 * click on one path clears the other's, and StopSound clears both.
 */
#include "ui/messplatz/messplatz_window.h"

#include "ui/messplatz/listen_tab.h"
#include "ui/messplatz/messplatz_placement.h"
#include "ui/messplatz/sampling_tab.h"
#include "ui/messplatz/sn_tab.h"
#include "ui/messplatz/sound_player.h"
#include "ui/messplatz/spectrum_tab.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace kvantolab {

namespace {

// In milliseconds. A result that arrives sooner stops the timer in Show, so the note does not
// appear.
constexpr int kComputingNoteDelayMs = 150;

} // namespace

// Keeps a reference to the model, which must therefore outlive the window. The workers and the
// player are children of the window and are deleted with it.
TMessplatzWindow::TMessplatzWindow(const TSignalModel& model)
    : model_(model), worker_(new TMeasurementWorker(this)), player_(new TSoundPlayer(this)),
      samplingWorker_(new TSamplingWorker(this)) {
    setObjectName(QStringLiteral("Messplatz"));
    setWindowTitle(QStringLiteral("KVANTOLAB – Messplatz"));
    setAccessibleName(QStringLiteral("Messplatz"));
    // Closing the main window ends the program whether or not this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Reiter"));
    tabs_->setAccessibleName(QStringLiteral("Bereiche des Messplatzes"));
    listen_ = new TListenTab(tabs_);
    sn_ = new TSnTab(tabs_);
    spectrum_ = new TSpectrumTab(tabs_);
    sampling_ = new TSamplingTab(tabs_);
    tabs_->addTab(listen_, QStringLiteral("&Hören"));
    tabs_->addTab(sn_, QStringLiteral("S/N über &N"));
    tabs_->addTab(spectrum_, QStringLiteral("S&pektrum"));
    tabs_->addTab(sampling_, QStringLiteral("&Abtastung"));
    layout->addWidget(tabs_, 1);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("L_stand"));
    layout->addWidget(state_);
    // Room for the spectrum at its own size; smaller, the plots are scaled down.
    resize(kMessplatzPreferredSize);

    // A problem that exists already is passed on once by hand, as the connection below carries
    // only later changes.
    listen_->ShowSoundProblem(player_->Problem());
    connect(player_, &TSoundPlayer::problemChanged, listen_, &TListenTab::ShowSoundProblem);
    connect(player_, &TSoundPlayer::playingChanged, listen_, &TListenTab::ShowPlaying);
    connect(player_, &TSoundPlayer::playingChanged, sampling_, &TSamplingTab::ShowPlaying);
    connect(listen_, &TListenTab::playRequested, this, &TMessplatzWindow::Play);
    connect(listen_, &TListenTab::stopRequested, this, &TMessplatzWindow::StopSound);
    // Each loop switch is that of its own tab's clips.
    connect(listen_, &TListenTab::loopChanged, this, [this](bool loop) {
        // A switch flipped while the other tab's clip plays is not lost: the next Play passes its
        // tab's Looping() itself.
        if (!player_->PlayingSampling())
            player_->SetLoop(loop);
    });
    connect(sampling_, &TSamplingTab::loopChanged, this, [this](bool loop) {
        if (player_->PlayingSampling())
            player_->SetLoop(loop);
    });
    connect(sampling_, &TSamplingTab::playRequested, this, &TMessplatzWindow::PlaySampling);
    connect(sampling_, &TSamplingTab::stopRequested, this, &TMessplatzWindow::StopSound);
    connect(sampling_, &TSamplingTab::settingsChanged, this,
            &TMessplatzWindow::RequestSamplingIfChanged);
    connect(samplingWorker_, &TSamplingWorker::ready, this, &TMessplatzWindow::ShowSampling);
    connect(listen_, &TListenTab::boostChanged, this, &TMessplatzWindow::RequestIfChanged);
    connect(spectrum_, &TSpectrumTab::ditherChanged, this, &TMessplatzWindow::RequestIfChanged);
    connect(worker_, &TMeasurementWorker::ready, this, &TMessplatzWindow::Show);
    // "Rechnet …" only for a computation that takes a noticeable time: a change of text makes
    // this window repaint, and that repaint would come before the main window's.
    computingNote_ = new QTimer(this);
    computingNote_->setSingleShot(true);
    computingNote_->setInterval(kComputingNoteDelayMs);
    connect(computingNote_, &QTimer::timeout, this, &TMessplatzWindow::ShowComputing);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &TMessplatzWindow::StopSound);
}

TMessplatzWindow::~TMessplatzWindow() {
    // The children are deleted only after this body, so the player and the tabs connected to its
    // signals still exist here.
    player_->Stop();
}

void TMessplatzWindow::PlaceBeside(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr)
        return;
    // Works in outer rectangles and takes the frame off again, since setGeometry sets the area
    // inside it. The preferred 800 x 640 becomes 808 x 674 outside. With an available area of 1920
    // x 1040 at (0, 0) and a main window whose right edge is 999 and top 50, 920 pixels are free,
    // so the outer corner is (1000, 50) and the client area starts at (1004, 80).
    const QRect outer = MessplatzFrame(screen->availableGeometry(), mainWindow.frameGeometry(),
                                       kMessplatzPreferredSize.grownBy(kAssumedFrame),
                                       minimumSizeHint().grownBy(kAssumedFrame));
    setGeometry(outer.marginsRemoved(kAssumedFrame));
}

std::shared_ptr<const StationInput> TMessplatzWindow::CurrentInput() const {
    auto input = std::make_shared<StationInput>(StationInput{model_, {}});
    input->settings.dither = spectrum_->Dither();
    input->settings.errorBoostDb = listen_->RequestedBoostDb();
    return input;
}

int TMessplatzWindow::PlotScale() const {
    // Rounded up, so that a ratio of 1.25 gives 2 and the picture has no fewer pixels than the
    // screen shows.
    return std::max(1, qCeil(devicePixelRatioF()));
}

void TMessplatzWindow::ModelChanged() {
    sampling_->FollowWindowFrequency(model_.Freq);
    // Requests skipped here while the window is hidden are made up for in showEvent, which
    // compares the inputs again.
    if (isVisible()) {
        RequestIfChanged();
        RequestSamplingIfChanged();
    }
}

std::shared_ptr<const SamplingInput> TMessplatzWindow::CurrentSamplingInput() const {
    return std::make_shared<SamplingInput>(SamplingInput{model_, sampling_->Settings(model_.Freq)});
}

void TMessplatzWindow::RequestSamplingIfChanged() {
    std::shared_ptr<const SamplingInput> input = CurrentSamplingInput();
    // Compared with the last requested input, not the last shown one, so a repeated call during a
    // computation does not start it again.
    if (samplingRequested_ && SameSamplingInput(*samplingRequested_, *input))
        return;
    samplingRequested_ = input;
    samplingWorker_->Request(std::move(input), PlotScale());
    ++samplingStarted_;
}

void TMessplatzWindow::ShowSampling(const SharedPreparedSampling& prepared) {
    shownSampling_ = prepared;
    sampling_->ShowPrepared(*prepared);
    player_->SetNext(prepared->result);
    if (pendingSamplingPlay_) {
        // Plays the result just stored; the reset afterwards keeps the next result from starting
        // the clip a second time.
        player_->Play(prepared->result, *pendingSamplingPlay_, sampling_->Looping());
        pendingSamplingPlay_.reset();
    }
    emit samplingShown();
}

void TMessplatzWindow::PlaySampling(measure::SamplingSource source) {
    // Otherwise an earlier click on the listening tab would start its clip over this one once its
    // measurement arrives.
    pendingPlay_.reset();
    if (!shownSampling_ || ComputingSampling()) {
        pendingSamplingPlay_ = source; // the newest state is not there yet: it plays when it comes
        return;
    }
    player_->Play(shownSampling_->result, source, sampling_->Looping());
}

void TMessplatzWindow::RequestIfChanged() {
    std::shared_ptr<const StationInput> input = CurrentInput();
    // Going from A to B and back to A makes three requests, even if B was never shown, because
    // each differs from the one before.
    if (requested_ && SameStationInput(*requested_, *input))
        return;
    // Stored before the move below empties `input`; window and worker then share the same constant
    // object.
    requested_ = input;
    worker_->Request(std::move(input), PlotScale());
    ++started_;
    // Restarts a running timer, so while requests follow each other in under 150 ms the note keeps
    // waiting.
    computingNote_->start();
}

void TMessplatzWindow::ShowComputing() {
    state_->setText(QStringLiteral("Rechnet …"));
    listen_->ShowAppliedBoost(0, false);
}

void TMessplatzWindow::Show(const SharedPrepared& prepared) {
    // Without this, a result after 40 ms would be followed 110 ms later by "Rechnet …", which
    // would stay until the next result.
    computingNote_->stop();
    const SharedMeasurement& measurement = prepared->measurement;
    shown_ = measurement;
    shownPrepared_ = prepared;
    sn_->ShowPrepared(*prepared);
    spectrum_->ShowPrepared(*prepared);
    listen_->ShowAppliedBoost(measurement->sound.appliedBoostDb, true);
    player_->SetNext(measurement);
    // The click stored only its source, so it plays the newest measurement even if the parameters
    // changed again while it waited.
    if (pendingPlay_) {
        player_->Play(shown_, *pendingPlay_, listen_->Looping());
        pendingPlay_.reset();
    }
    state_->setText(QStringLiteral("Auf dem Stand des Hauptfensters."));
    emit measurementShown();
}

void TMessplatzWindow::Play(measure::SoundSource source) {
    pendingSamplingPlay_.reset();
    // An older measurement may be on show while a newer one is computed; it is not played then. Of
    // several clicks made meanwhile the last one counts.
    if (!shown_ || Computing()) {
        pendingPlay_ = source; // the newest state is not there yet: it plays when it comes
        return;
    }
    player_->Play(shown_, source, listen_->Looping());
}

void TMessplatzWindow::StopSound() {
    // A click still waiting would otherwise start a sound after the stop, as soon as its result
    // arrives.
    pendingPlay_.reset();
    pendingSamplingPlay_.reset();
    player_->Stop();
}

void TMessplatzWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sampling_->FollowWindowFrequency(model_.Freq);
    // Also runs when the window is shown again with nothing changed; the comparison then starts no
    // computation.
    RequestIfChanged();
    RequestSamplingIfChanged();
}

void TMessplatzWindow::closeEvent(QCloseEvent* event) {
    player_->Stop();
    event->accept();
}

} // namespace kvantolab
