#pragma once

#include "ui/messplatz/measurement_worker.h"

#include <QIODevice>

#include <memory>
#include <mutex>
#include <vector>

namespace kvantolab {

// One clip of samples in [-1, 1] at 48 kHz, kept alive with whatever holds it (a measurement of
// the station, a result of the tab "Abtastung").
using SharedClip = std::shared_ptr<const std::vector<float>>;

// The clip `source` of a measurement, sharing the measurement's ownership.
SharedClip ClipOfMeasurement(const SharedMeasurement& measurement, measure::SoundSource source);

// The samples the sound device pulls: one clip, as 32-bit floats or 16-bit integers. Looping,
// it starts the clip again at its end, taken from the newest clip handed over meanwhile, so a
// change is heard from the next pass on. Without looping it ends after one pass.
class TClipSource : public QIODevice {
    Q_OBJECT
public:
    explicit TClipSource(QObject* parent = nullptr);

    void Start(SharedClip clip, bool loop, bool asInt16);
    // The clip `source` of the measurement; SetNext(measurement) then takes the same source.
    void Start(const SharedMeasurement& measurement, measure::SoundSource source, bool loop,
               bool asInt16);
    void SetLoop(bool loop);
    // The clip the next pass plays.
    void SetNext(SharedClip clip);
    void SetNext(const SharedMeasurement& measurement);
    // Samples handed to the device so far.
    qint64 SamplesRead() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex mutex_;
    SharedClip current_;
    SharedClip next_;
    measure::SoundSource source_ = measure::SoundSource::Signal;
    bool loop_ = false;
    bool asInt16_ = false;
    std::size_t position_ = 0;
    qint64 samplesRead_ = 0;
};

} // namespace kvantolab
