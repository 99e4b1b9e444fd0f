/*
 * Prepares a voltage series for output as a clip: the mean is taken out in Real before narrowing
 * to double, and a single later pass applies gain, fade and limits.
 */
#include "clip_finish.h"

#include "sound_clips.h"

#include "model/real_math.h"

#include <algorithm>
#include <cmath>

namespace kvantolab::measure {

namespace {

// The fade's gains over the first kFadeSamples samples of a clip of length n, as doubles.
std::vector<double> FadeIn(std::size_t n) {
    std::vector<double> gains(std::min<std::size_t>(kFadeSamples, n));
    for (std::size_t j = 0; j < gains.size(); ++j)
        gains[j] = ToDouble(FadeGain(j, n));
    return gains;
}

} // namespace

Real ClipGain(Real fullScale) {
    // With the peak at -12 dB, 10^(-0.6) is about 0.251, so a fullScale of 5 gives about 0.05 per
    // volt; fullScale must not be zero.
    return Pow10(kFullRangePeakDb / 20) / fullScale;
}

std::vector<double> WithoutMean(std::span<const Real> series) {
    Real sum = 0;
    for (const Real value : series)
        sum += value;
    // The empty case avoids dividing by a zero count.
    const Real mean = series.empty() ? 0 : sum / static_cast<Real>(series.size());
    std::vector<double> centred(series.size());
    for (std::size_t i = 0; i < series.size(); ++i)
        centred[i] = ToDouble(series[i] - mean);
    return centred;
}

double PeakOf(const std::vector<double>& samples) {
    double peak = 0;
    for (const double value : samples)
        peak = std::max(peak, std::fabs(value));
    return peak;
}

std::vector<float> FinishClip(const std::vector<double>& samples, double gain, bool& clipped) {
    const std::size_t n = samples.size();
    const std::vector<double> fade = FadeIn(n);
    std::vector<float> clip(n);
    for (std::size_t j = 0; j < n; ++j) {
        // Distance to the nearer end: n = 5 gives 0, 1, 2, 1, 0, so the fade-in gains also serve,
        // mirrored, as the fade-out.
        const std::size_t fromEdge = std::min(j, n - 1 - j);
        const double fadeGain = fromEdge < fade.size() ? fade[fromEdge] : 1.0;
        double value = samples[j] * gain * fadeGain;
        if (value > 1 || value < -1) {
            // Only ever set here, so the caller must initialise the flag.
            clipped = true;
            value = std::clamp(value, -1.0, 1.0);
        }
        clip[j] = static_cast<float>(value);
    }
    return clip;
}

} // namespace kvantolab::measure
