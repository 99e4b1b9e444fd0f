#pragma once

#include "model/sample_rule.h"
#include "power_transform.h"
#include "spectral_window.h"

#include <span>
#include <vector>

namespace kvantolab::measure {

// The spectrum covers samples 0 ... 9999 (1 s) in 1 Hz bins from 0 to 5000 Hz.
inline constexpr int kSpectrumLength = 10000;
inline constexpr int kSpectrumBins = kSpectrumLength / 2 + 1;

// A_FS = (U max - U min) / 2: the amplitude of a sine that fills the converter's range.
Real FullScaleAmplitude(const ConverterRange& range);

// The expected level of a uniform error of power P = dU^2 / 12 spread over the 5000 bins of the
// band: 10 lg(2 P / (5000 A_FS^2)) dB.
Real FloorLineDb(Real dU, Real fullScale);

// Magnitude spectra by FFTW's transform (power_transform.h), planned once per analyser and
// reused. An analyser is used by one thread at a time; several may exist.
//
// The level of bin k is 10 lg(p_k / A_FS^2) with p_k = c |X_k|^2 / (L sum w^2), c = 4 inside
// the band and 1 at 0 Hz and 5000 Hz, X the transform of the windowed samples, L = 10000:
// - with the rectangular window a sine of amplitude A on bin k reads 20 lg(A / A_FS) there, and
//   a constant reads its value at 0 Hz;
// - with any window a uniform error of power P reads, on average over the bins, the floor line;
//   this is the correction for the window's noise bandwidth. A sine between bins then spreads
//   over the main lobe, whose bins' powers add up to A^2; its highest bin reads up to
//   10 lg(noise bandwidth in bins) lower than 20 lg(A / A_FS).
// A bin without power reads minus infinity.
class SpectrumAnalyser {
public:
    SpectrumAnalyser();

    // The rectangular window for a signal frequency that holds whole periods, else the Kaiser
    // window.
    const SpectralWindow& WindowFor(Real frequency) const;

    // The levels of bins 0 ... 5000 of the first 10000 samples of series (at least that long),
    // in dB re A_FS, into levels. Throws std::invalid_argument for a shorter series.
    void Levels(std::span<const Real> series, const SpectralWindow& window, Real fullScale,
                std::vector<Real>& levels);

private:
    PowerTransform transform_;
    std::vector<Real> windowed_;
    std::vector<Real> powers_;
    SpectralWindow rectangular_;
    SpectralWindow kaiser_;
};

} // namespace kvantolab::measure
