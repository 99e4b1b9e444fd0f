/*
 * Feeds a sound device from clips of float samples. Start makes one clip both the current and the
 * next; readData copies samples from the current clip, converting them on the way, and moves to
 * the next clip only when a looping pass ends, so SetNext does not cut into a running pass. One
 * mutex guards the playing state, so reads and control calls may come from different threads.
 */
#include "ui/messplatz/clip_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kvantolab {

SharedClip ClipOfMeasurement(const SharedMeasurement& measurement, measure::SoundSource source) {
    if (!measurement)
        return nullptr;
    // The aliasing constructor: the pointer shows the clip inside the measurement, while the
    // shared count keeps the whole measurement alive.
    return SharedClip(measurement, &measure::ClipOf(measurement->sound, source));
}

TClipSource::TClipSource(QObject* parent) : QIODevice(parent) {}

void TClipSource::Start(SharedClip clip, bool loop, bool asInt16) {
    std::lock_guard lock(mutex_);
    current_ = clip;
    next_ = std::move(clip);
    loop_ = loop;
    asInt16_ = asInt16;
    position_ = 0;
    samplesRead_ = 0;
}

void TClipSource::Start(const SharedMeasurement& measurement, measure::SoundSource source,
                        bool loop, bool asInt16) {
    {
        // Released before Start locks again: std::mutex is not recursive, so holding it would
        // deadlock.
        std::lock_guard lock(mutex_);
        source_ = source;
    }
    Start(ClipOfMeasurement(measurement, source), loop, asInt16);
}

void TClipSource::SetLoop(bool loop) {
    std::lock_guard lock(mutex_);
    loop_ = loop;
}

void TClipSource::SetNext(SharedClip clip) {
    std::lock_guard lock(mutex_);
    next_ = std::move(clip);
}

void TClipSource::SetNext(const SharedMeasurement& measurement) {
    measure::SoundSource source;
    {
        std::lock_guard lock(mutex_);
        source = source_;
    }
    SetNext(ClipOfMeasurement(measurement, source));
}

qint64 TClipSource::SamplesRead() const {
    std::lock_guard lock(mutex_);
    return samplesRead_;
}

qint64 TClipSource::bytesAvailable() const {
    std::lock_guard lock(mutex_);
    if (!current_)
        return QIODevice::bytesAvailable();
    const std::size_t size = current_->size();
    const qint64 bytesPerSample = asInt16_ ? 2 : 4;
    // A loop reports a whole clip wherever it stands, so the count does not sink to zero towards
    // the end of a pass.
    const qint64 left = loop_ ? qint64(size) : qint64(size - std::min(size, position_));
    return left * bytesPerSample + QIODevice::bytesAvailable();
}

qint64 TClipSource::readData(char* data, qint64 maxSize) {
    std::lock_guard lock(mutex_);
    if (!current_)
        return 0;
    const qint64 bytesPerSample = asInt16_ ? 2 : 4;
    qint64 written = 0;
    while (written + bytesPerSample <= maxSize) {
        if (position_ >= current_->size()) {
            if (!loop_ || !next_)
                break;
            current_ = next_;
            position_ = 0;
            // An empty clip would add no bytes and keep this loop turning forever.
            if (current_->empty())
                break;
        }
        const std::vector<float>& clip = *current_;
        const std::size_t count = std::min<std::size_t>(
            clip.size() - position_, std::size_t((maxSize - written) / bytesPerSample));
        for (std::size_t i = 0; i < count; ++i) {
            const float sample = std::clamp(clip[position_ + i], -1.0F, 1.0F);
            if (asInt16_) {
                // Full scale maps to 32767 on both sides: -1.0 becomes -32767.
                const auto value = static_cast<std::int16_t>(std::lrint(sample * 32767.0F));
                std::memcpy(data + written, &value, 2);
            } else {
                std::memcpy(data + written, &sample, 4);
            }
            written += bytesPerSample;
        }
        position_ += count;
        samplesRead_ += qint64(count);
    }
    return written;
}

} // namespace kvantolab
