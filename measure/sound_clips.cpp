#include "sound_clips.h"

#include "resampler.h"

#include "model/real_math.h"

#include <algorithm>
#include <cmath>

namespace kvantolab::measure {

namespace {

// The series without its mean, as doubles for the resampler.
std::vector<double> WithoutMean(std::span<const Real> series) {
    Real sum = 0;
    for (const Real value : series)
        sum += value;
    const Real mean = series.empty() ? 0 : sum / static_cast<Real>(series.size());
    std::vector<double> centred(series.size());
    for (std::size_t i = 0; i < series.size(); ++i)
        centred[i] = ToDouble(series[i] - mean);
    return centred;
}

double Peak(const std::vector<double>& samples) {
    double peak = 0;
    for (const double value : samples)
        peak = std::max(peak, std::fabs(value));
    return peak;
}

// The fade's gains over the first kFadeSamples samples of a clip of length n, as doubles.
std::vector<double> FadeIn(std::size_t n) {
    std::vector<double> gains(std::min<std::size_t>(kFadeSamples, n));
    for (std::size_t j = 0; j < gains.size(); ++j)
        gains[j] = ToDouble(FadeGain(j, n));
    return gains;
}

// Gain, fade and the limits of the float format.
std::vector<float> Finish(const std::vector<double>& samples, double gain, bool& clipped) {
    const std::size_t n = samples.size();
    const std::vector<double> fade = FadeIn(n);
    std::vector<float> clip(n);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t fromEdge = std::min(j, n - 1 - j);
        const double fadeGain = fromEdge < fade.size() ? fade[fromEdge] : 1.0;
        double value = samples[j] * gain * fadeGain;
        if (value > 1 || value < -1) {
            clipped = true;
            value = std::clamp(value, -1.0, 1.0);
        }
        clip[j] = static_cast<float>(value);
    }
    return clip;
}

} // namespace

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
    clips.gain = peakLevel / fullScale;
    const double gain = ToDouble(clips.gain);

    const std::vector<double> signal = ResampleTo48k(WithoutMean(unlimited));
    const std::vector<double> quantisedClip = ResampleTo48k(WithoutMean(quantised));
    const std::vector<double> errorClip = ResampleTo48k(WithoutMean(error));

    // The boost stops where the error would peak above -12 dBFS.
    const Real errorPeak = FromDouble(Peak(errorClip)) * clips.gain;
    clips.appliedBoostDb = std::max(Real{0}, requestedBoostDb);
    if (errorPeak > 0) {
        const Real headroomDb = 20 * Log10(peakLevel / errorPeak);
        clips.appliedBoostDb = std::clamp(headroomDb, Real{0}, clips.appliedBoostDb);
    }
    const double boost = ToDouble(Pow10(clips.appliedBoostDb / 20));

    clips.signal = Finish(signal, gain, clips.clipped);
    clips.quantised = Finish(quantisedClip, gain, clips.clipped);
    clips.error = Finish(errorClip, gain * boost, clips.clipped);
    return clips;
}

} // namespace kvantolab::measure
