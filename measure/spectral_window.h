#pragma once

#include "model/real.h"

#include <string>
#include <vector>

namespace kvantolab::measure {

// The window laid over the second of samples before the transform.
struct SpectralWindow {
    std::string name;          // German, for the plot
    std::vector<Real> weights; // one per sample
    Real sum = 0;              // sum of the weights (coherent gain times the length)
    Real sumOfSquares = 0;     // sum of the squared weights
};

// The Kaiser window's shape parameter: side lobes about 150 dB below the main lobe, well below
// the floor of a 16-bit converter (about -135 dB), with a main lobe about 13 bins wide.
inline constexpr Real kKaiserBeta = 20;

// A series of whole periods needs no window: every weight is 1 and every line falls on a bin.
SpectralWindow RectangularWindow(int length);

// The periodic Kaiser window w[n] = I0(beta sqrt(1 - (2n/L - 1)^2)) / I0(beta), n = 0 ... L-1.
SpectralWindow KaiserWindow(int length, Real beta);

// The modified Bessel function of the first kind, order 0, by its power series.
Real BesselI0(Real x);

// True when f in hertz lies within 1e-6 of a whole number: the 1 s series then holds whole
// periods.
bool HoldsWholePeriods(Real frequency);

} // namespace kvantolab::measure
