/*
 * Plays one clip at a time through a QAudioSink that pulls its samples from source_. The
 * constructor settles device and format once; each Play notes which kind of clip runs and hands
 * Start a callback that fills source_, and Start puts in a fresh sink before the pulling begins.
 * From then on the sink's state changes end the playback: after a drain delay when the clip runs
 * out, at once when the sink stops. Without a device sink_ stays null and Play does nothing.
 */
#include "ui/messplatz/sound_player.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace kvantolab {

namespace {

// What the device may still hold when the clip has run out (Qt's buffer for PulseAudio keeps
// well below this); a smaller buffer set through QAudioSink::setBufferSize stalls a PulseAudio
// stream before it starts.
constexpr int kDrainMilliseconds = 500;

const QString kNoDevice = QStringLiteral("Kein Tonausgabegerät gefunden – der Messplatz rechnet "
                                         "und zeigt alles, spielt aber nichts ab.");
const QString kDeviceFailed = QStringLiteral("Das Tonausgabegerät hat die Wiedergabe abgebrochen.");

} // namespace

TSoundPlayer::TSoundPlayer(QObject* parent)
    : QObject(parent), device_(QMediaDevices::defaultAudioOutput()), source_(this) {
    if (device_.isNull()) {
        problem_ = kNoDevice;
        return;
    }
    format_.setSampleRate(kSoundRate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Float);
    // The format settled here also decides what source_ delivers: Start derives asInt16 from it
    // for each clip, so samples and sink agree.
    if (!device_.isFormatSupported(format_))
        format_.setSampleFormat(QAudioFormat::Int16);
    sink_ = NewSink();
}

std::unique_ptr<QAudioSink> TSoundPlayer::NewSink() {
    auto sink = std::make_unique<QAudioSink>(device_, format_);
    // The connection belongs to this one sink, so each replacement has to be connected anew.
    connect(sink.get(), &QAudioSink::stateChanged, this, &TSoundPlayer::SinkStateChanged);
    return sink;
}

TSoundPlayer::~TSoundPlayer() {
    if (sink_) {
        // Disconnected before the stop, so that the state change cannot run SinkStateChanged and
        // emit playingChanged from an object being destroyed.
        sink_->disconnect(this);
        sink_->stop();
    }
}

void TSoundPlayer::Play(const SharedMeasurement& measurement, measure::SoundSource source,
                        bool loop) {
    if (!sink_ || !measurement)
        return;
    // After a Play exactly one of the two optionals is set. SetNext reads them, so a new
    // measurement is ignored while a clip of the other kind was started last.
    stationSource_ = source;
    samplingSource_.reset();
    Start([&](bool asInt16) { source_.Start(measurement, source, loop, asInt16); });
}

void TSoundPlayer::Play(const SharedSampling& result, measure::SamplingSource source, bool loop) {
    if (!sink_ || !result)
        return;
    samplingSource_ = source;
    stationSource_.reset();
    // The clip lies inside the result, so the handle is made from both: the result as owner and
    // the address of the clip in it.
    SharedClip clip(result, &measure::ClipOf(*result, source));
    Start([&](bool asInt16) { source_.Start(std::move(clip), loop, asInt16); });
}

void TSoundPlayer::Start(const std::function<void(bool asInt16)>& startSource) {
    // Switching clips must not look like an end of playback: with the old sink still connected,
    // its stop would emit playingChanged(false) just before the true below. The source is closed
    // and refilled only once that sink has stopped reading.
    sink_->disconnect(this);
    sink_->stop();
    source_.close();
    // A fresh sink for every clip: Qt's PulseAudio sink, once stopped, sometimes starts its
    // stream again without ever pulling a sample.
    sink_ = NewSink();
    startSource(format_.sampleFormat() == QAudioFormat::Int16);
    source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_->start(&source_);
    // QAudioSink::start returns nothing, so a failure shows only in error(). An earlier clip may
    // have left playing_ true, hence the explicit false.
    if (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError) {
        SetProblem(kDeviceFailed);
        SetPlaying(false);
        return;
    }
    SetProblem(QString());
    SetPlaying(true);
}

void TSoundPlayer::SetLoop(bool loop) {
    source_.SetLoop(loop);
}

void TSoundPlayer::SetNext(const SharedMeasurement& measurement) {
    if (stationSource_)
        source_.SetNext(measurement);
}

void TSoundPlayer::SetNext(const SharedSampling& result) {
    if (samplingSource_ && result)
        source_.SetNext(SharedClip(result, &measure::ClipOf(*result, *samplingSource_)));
}

void TSoundPlayer::Stop() {
    if (sink_) {
        // reset() throws away what is still buffered, so the sound breaks off instead of playing
        // out.
        sink_->reset();
        sink_->stop();
    }
    source_.close();
    SetPlaying(false);
}

qint64 TSoundPlayer::ProcessedUSecs() const {
    return sink_ ? sink_->processedUSecs() : 0;
}

void TSoundPlayer::SinkStateChanged() {
    switch (sink_->state()) {
    case QAudio::IdleState:
        // The clip has run out: what the device still holds plays to its end first.
        QTimer::singleShot(kDrainMilliseconds, this, [this] {
            // Checked again because a Play within the 500 ms has put in a new sink; while that one
            // is active, it must go on.
            if (sink_->state() == QAudio::IdleState) {
                sink_->stop();
                source_.close();
                SetPlaying(false);
            }
        });
        break;
    case QAudio::StoppedState:
        if (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError)
            SetProblem(kDeviceFailed);
        SetPlaying(false);
        break;
    default:
        break;
    }
}

void TSoundPlayer::SetPlaying(bool playing) {
    // Stop and the sink's own state change can both report the end; listeners still get a single
    // playingChanged(false).
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit playingChanged(playing);
}

void TSoundPlayer::SetProblem(const QString& problem) {
    if (problem_ == problem)
        return;
    problem_ = problem;
    emit problemChanged(problem);
}

} // namespace kvantolab
