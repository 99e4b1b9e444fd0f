/*
 * Turns three 10 kHz voltage series into faded 48 kHz float clips. Each series is centred and
 * resampled first, because the boost of the error clip depends on the peak of its resampled form;
 * gain, fade and limiting follow in one last pass. The volt-to-float gain is common to all three
 * clips, so their loudness can be compared apart from the error's boost.
 */
#include "sound_clips.h"

#include "resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvantolab::measure {

namespace {

// The series without its mean, as doubles for the resampler.
std::vector<double> WithoutMean(std::span<const Real> series) {
    Real sum = 0;
    for (const Real value : series)
        sum += value;
    // The guard avoids 0 / 0 for an empty series, which then yields an empty result.
    const Real mean = series.empty() ? 0 : sum / static_cast<Real>(series.size());
    std::vector<double> centred(series.size());
    for (std::size_t i = 0; i < series.size(); ++i)
        centred[i] = static_cast<double>(series[i] - mean);
    return centred;
}

double Peak(const std::vector<double>& samples) {
    double peak = 0;
    for (const double value : samples)
        peak = std::max(peak, std::fabs(value));
    return peak;
}

// Gain, fade and the limits of the float format.
std::vector<float> Finish(const std::vector<double>& samples, double gain, bool& clipped) {
    std::vector<float> clip(samples.size());
    for (std::size_t j = 0; j < samples.size(); ++j) {
        double value = samples[j] * gain * static_cast<double>(FadeGain(j, samples.size()));
        // The limit is tested after gain and fade, so a peak that the fade has already lowered
        // does not count as clipped. The flag is set but never reset here, so it gathers the
        // outcome of all three clips.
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
        // The error clip is returned behind the switch, so a value outside the enumeration also
        // gets a valid reference.
        break;
    }
    return clips.error;
}

Real FadeGain(std::size_t j, std::size_t n) {
    // Distance to the nearer end, which makes the fade symmetric. It needs j < n, since the
    // unsigned subtraction would wrap otherwise.
    const std::size_t fromEdge = std::min(j, n - 1 - j);
    if (fromEdge >= kFadeSamples)
        return 1;
    // The half-sample offset keeps the gain above zero at the very first and last sample and below
    // 1 at distance 959.
    const Real x = (static_cast<Real>(fromEdge) + 0.5L) / kFadeSamples;
    return (1 - std::cos(std::numbers::pi_v<Real> * x)) / 2;
}

SoundClips MakeSoundClips(std::span<const Real> unlimited, std::span<const Real> quantised,
                          std::span<const Real> error, Real fullScale, Real requestedBoostDb) {
    SoundClips clips;
    const Real peakLevel = std::pow(10.0L, kFullRangePeakDb / 20);
    clips.gain = peakLevel / fullScale;
    const auto gain = static_cast<double>(clips.gain);

    const std::vector<double> signal = ResampleTo48k(WithoutMean(unlimited));
    const std::vector<double> quantisedClip = ResampleTo48k(WithoutMean(quantised));
    const std::vector<double> errorClip = ResampleTo48k(WithoutMean(error));

    // The boost stops where the error would peak above -12 dBFS.
    const Real errorPeak = static_cast<Real>(Peak(errorClip)) * clips.gain;
    // A negative request becomes 0 here, which also keeps the upper bound of the clamp below from
    // falling under its lower bound.
    clips.appliedBoostDb = std::max(Real{0}, requestedBoostDb);
    if (errorPeak > 0) {
        // With the error peaking at -40 dBFS the headroom is 28 dB, so a request of 40 gives 28
        // and a request of 20 stays 20. A peak at -5 dBFS gives -7, which the clamp raises to 0. A
        // silent error skips this step, as it would divide by zero.
        const Real headroomDb = 20 * std::log10(peakLevel / errorPeak);
        clips.appliedBoostDb = std::clamp(headroomDb, Real{0}, clips.appliedBoostDb);
    }
    const auto boost = static_cast<double>(std::pow(10.0L, clips.appliedBoostDb / 20));

    clips.signal = Finish(signal, gain, clips.clipped);
    clips.quantised = Finish(quantisedClip, gain, clips.clipped);
    clips.error = Finish(errorClip, gain * boost, clips.clipped);
    return clips;
}

} // namespace kvantolab::measure
