#include "spectral_window.h"

#include "model/real_math.h"

#include <algorithm>
#include <cstdio>

namespace kvantolab::measure {

namespace {

void SumWeights(SpectralWindow& window) {
    window.sum = 0;
    window.sumOfSquares = 0;
    for (const Real w : window.weights) {
        window.sum += w;
        window.sumOfSquares += w * w;
    }
}

} // namespace

Real BesselI0(Real x) {
    // sum over k of ((x/2)^k / k!)^2; every term is positive, so the sum stops when a term no
    // longer changes it.
    const Real half = x / 2;
    // Each term comes from the previous one by the factor (half / k)^2, so no factorial is formed.
    // For x = 2 the terms are 1, 1, 0.25 and so on.
    Real term = 1;
    Real sum = 1;
    for (int k = 1; k < 500; ++k) {
        const Real factor = half / static_cast<Real>(k);
        term *= factor * factor;
        const Real next = sum + term;
        if (next == sum)
            break;
        sum = next;
    }
    return sum;
}

SpectralWindow RectangularWindow(int length) {
    SpectralWindow window;
    window.name = "Rechteckfenster";
    window.weights.assign(static_cast<std::size_t>(length), 1);
    SumWeights(window);
    return window;
}

SpectralWindow KaiserWindow(int length, Real beta) {
    SpectralWindow window;
    char name[64];
    std::snprintf(name, sizeof name, "Kaiser-Fenster (\xCE\xB2 = %g)", ToDouble(beta));
    window.name = name;
    window.weights.resize(static_cast<std::size_t>(length));
    const Real scale = 1 / BesselI0(beta);
    for (int n = 0; n < length; ++n) {
        const Real r = 2 * static_cast<Real>(n) / static_cast<Real>(length) - 1;
        const Real root = Sqrt(std::max(Real{0}, 1 - r * r));
        window.weights[static_cast<std::size_t>(n)] = BesselI0(beta * root) * scale;
    }
    SumWeights(window);
    return window;
}

bool HoldsWholePeriods(Real frequency) {
    // The admissible frequencies lie far below 2^63 Hz; 10^-6 as the nearest extended real.
    const Real nearest = static_cast<Real>(RoundToInt64(frequency));
    return Fabs(frequency - nearest) <= Real{1} / 1000000;
}

} // namespace kvantolab::measure
