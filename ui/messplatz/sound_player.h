#pragma once

#include "ui/messplatz/clip_source.h"
#include "ui/messplatz/prepared_sampling.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAudioSink;

namespace kvantolab {

inline constexpr int kSoundRate = 48000;

// Plays the clips of the Messplatz on the default sound device through Qt Multimedia: 48 kHz,
// mono, 32-bit float where the device takes it, else 16-bit integers. Nothing plays until Play
// is called; Stop ends the sound at once.
class TSoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit TSoundPlayer(QObject* parent = nullptr);
    ~TSoundPlayer() override;

    // False when there is no sound device; Problem() then says so in one German line.
    bool Available() const { return !device_.isNull(); }
    QString Problem() const { return problem_; }
    bool Playing() const { return playing_; }

    // Starts the clip `source` of `measurement` from its beginning.
    void Play(const SharedMeasurement& measurement, measure::SoundSource source, bool loop);
    // Starts a clip of the tab "Abtastung".
    void Play(const SharedSampling& result, measure::SamplingSource source, bool loop);
    void SetLoop(bool loop);
    // While looping a clip of the station, the next pass plays this measurement's.
    void SetNext(const SharedMeasurement& measurement);
    // While looping a clip of the tab "Abtastung", the next pass plays this result's.
    void SetNext(const SharedSampling& result);
    void Stop();
    // True while a clip of the tab "Abtastung" plays.
    bool PlayingSampling() const { return playing_ && samplingSource_.has_value(); }

    // Samples handed to the device since the last Play.
    qint64 SamplesRead() const { return source_.SamplesRead(); }
    // Microseconds of sound the sink has handed on to the sound system since the last Play.
    qint64 ProcessedUSecs() const;

signals:
    void playingChanged(bool playing);
    void problemChanged(const QString& problem);

private:
    std::unique_ptr<QAudioSink> NewSink();
    void Start(const std::function<void(bool asInt16)>& startSource);
    void SinkStateChanged();
    void SetPlaying(bool playing);
    void SetProblem(const QString& problem);

    QAudioDevice device_;
    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    TClipSource source_;
    // The clip that plays: of the station or of the tab "Abtastung".
    std::optional<measure::SoundSource> stationSource_;
    std::optional<measure::SamplingSource> samplingSource_;
    bool playing_ = false;
    QString problem_;
};

} // namespace kvantolab
