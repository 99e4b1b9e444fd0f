/*
 * Converts one second of samples into levels in dB relative to the converter's full-scale
 * amplitude. Levels weights the samples, transforms them and scales the powers, overwriting the
 * member buffers windowed_ and powers_ on each call. WindowFor supplies a window of the length
 * that Levels demands.
 */
#include "spectrum.h"

#include "model/real_math.h"

#include <stdexcept>

namespace kvantolab::measure {

Real FullScaleAmplitude(const ConverterRange& range) {
    return (range.umax - range.umin) / 2;
}

Real FloorLineDb(Real dU, Real fullScale) {
    const Real power = dU * dU / 12;
    return 10 * Log10(2 * power / (5000 * fullScale * fullScale));
}

SpectrumAnalyser::SpectrumAnalyser()
    : transform_(kSpectrumLength), windowed_(kSpectrumLength), powers_(kSpectrumBins),
      rectangular_(RectangularWindow(kSpectrumLength)),
      kaiser_(KaiserWindow(kSpectrumLength, kKaiserBeta)) {}

const SpectralWindow& SpectrumAnalyser::WindowFor(Real frequency) const {
    return HoldsWholePeriods(frequency) ? rectangular_ : kaiser_;
}

void SpectrumAnalyser::Levels(std::span<const Real> series, const SpectralWindow& window,
                              Real fullScale, std::vector<Real>& levels) {
    if (series.size() < kSpectrumLength || window.weights.size() != kSpectrumLength)
        throw std::invalid_argument("SpectrumAnalyser: fewer than 10000 samples");
    for (std::size_t n = 0; n < kSpectrumLength; ++n)
        windowed_[n] = series[n] * window.weights[n];
    transform_.Powers(windowed_, powers_);

    const Real scale =
        1 / (static_cast<Real>(kSpectrumLength) * window.sumOfSquares * fullScale * fullScale);
    levels.resize(kSpectrumBins);
    for (std::size_t k = 0; k < kSpectrumBins; ++k) {
        // Inside the band half of a sine's amplitude sits in the mirror bin, hence the factor 2^2;
        // bins 0 and 5000 have no mirror. With the rectangular window |X|^2 = (A L / 2)^2, and 4
        // |X|^2 / (L L) gives A^2.
        const Real edge = k == 0 || k == kSpectrumBins - 1 ? 1 : 4;
        levels[k] = 10 * Log10(edge * powers_[k] * scale);
    }
}

} // namespace kvantolab::measure
