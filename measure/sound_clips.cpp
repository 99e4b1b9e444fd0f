/*
 * Turns the voltage series of the signal, the quantised signal and the error into finished clips
 * for listening. MakeSoundClips resamples the series without their means, takes the error's peak,
 * settles the boost from it and only then finishes the clips. They share one gain, so their
 * loudness stays comparable apart from the reported boost.
 */
#include "sound_clips.h"

#include "clip_finish.h"
#include "resampler.h"

#include "model/real_math.h"

#include <algorithm>
#include <cmath>

namespace kvantolab::measure {

const std::vector<float>& ClipOf(const SoundClips& clips, SoundSource source) {
    switch (source) {
    case SoundSource::Signal:
        return clips.signal;
    case SoundSource::Quantised:
        return clips.quantised;
    case SoundSource::Error:
        break;
    }
    return clips.error;
}

Real FadeGain(std::size_t j, std::size_t n) {
    // The distance to the nearer end makes the fade symmetric; j must be below n, or the unsigned
    // subtraction wraps.
    const std::size_t fromEdge = std::min(j, n - 1 - j);
    if (fromEdge >= kFadeSamples)
        return 1;
    constexpr Real kHalf = ExtendedConstant(0.5L, 0x8000000000000000, 0x3FFE);
    const Real x = (static_cast<Real>(fromEdge) + kHalf) / kFadeSamples;
    return (1 - Cos(kPi * x)) / 2;
}

SoundClips MakeSoundClips(std::span<const Real> unlimited, std::span<const Real> quantised,
                          std::span<const Real> error, Real fullScale, Real requestedBoostDb) {
    SoundClips clips;
    const Real peakLevel = Pow10(kFullRangePeakDb / 20);
    clips.gain = ClipGain(fullScale);
    const double gain = ToDouble(clips.gain);

    const std::vector<double> signal = ResampleTo48k(WithoutMean(unlimited));
    const std::vector<double> quantisedClip = ResampleTo48k(WithoutMean(quantised));
    const std::vector<double> errorClip = ResampleTo48k(WithoutMean(error));

    // The boost stops where the error would peak above -12 dBFS.
    const Real errorPeak = FromDouble(PeakOf(errorClip)) * clips.gain;
    // A negative request becomes 0, which also keeps the upper bound of the clamp below from
    // falling under its lower one.
    clips.appliedBoostDb = std::max(Real{0}, requestedBoostDb);
    if (errorPeak > 0) {
        // The peak level is 10^(-0.6) = 0.251. With an error peak of 0.01 the headroom is 28 dB: a
        // request of 40 is cut to 28, one of 20 stays.
        const Real headroomDb = 20 * Log10(peakLevel / errorPeak);
        clips.appliedBoostDb = std::clamp(headroomDb, Real{0}, clips.appliedBoostDb);
    }
    const double boost = ToDouble(Pow10(clips.appliedBoostDb / 20));

    clips.signal = FinishClip(signal, gain, clips.clipped);
    clips.quantised = FinishClip(quantisedClip, gain, clips.clipped);
    clips.error = FinishClip(errorClip, gain * boost, clips.clipped);
    return clips;
}

} // namespace kvantolab::measure
