#pragma once

#include "ui/messplatz/measurement_worker.h"

#include <QIODevice>

#include <mutex>

namespace kvantolab {

// The samples the sound device pulls: one clip of a measurement, as 32-bit floats or 16-bit
// integers. Looping, it starts the clip again at its end, taken from the newest measurement
// handed over meanwhile, so a change is heard from the next pass on. Without looping it ends
// after one pass.
class TClipSource : public QIODevice {
    Q_OBJECT
public:
    explicit TClipSource(QObject* parent = nullptr);

    void Start(SharedMeasurement measurement, measure::SoundSource source, bool loop, bool asInt16);
    void SetLoop(bool loop);
    // The measurement the next pass plays.
    void SetNext(SharedMeasurement measurement);
    // Samples handed to the device so far.
    qint64 SamplesRead() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex mutex_;
    SharedMeasurement current_;
    SharedMeasurement next_;
    measure::SoundSource source_ = measure::SoundSource::Signal;
    bool loop_ = false;
    bool asInt16_ = false;
    std::size_t position_ = 0;
    qint64 samplesRead_ = 0;
};

} // namespace kvantolab
