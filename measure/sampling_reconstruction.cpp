#include "sampling_reconstruction.h"

#include "model/real_math.h"

#include <vector>

namespace kvantolab::measure {

namespace {

// sum e_n sinc(u - n) for u = f_abt t. With u = n0 + d (n0 the nearest integer, |d| <= 1/2,
// both exact), sin(pi (u - n)) = (-1)^(n0 - n) sin(pi d): one sine per column, of a small
// argument.
Real InterpolatedError(const std::vector<Real>& errors, std::int64_t first, Real u) {
    const std::int64_t n0 = RoundToInt64(u);
    const Real d = u - static_cast<Real>(n0);
    if (d == 0) {
        const std::int64_t at = n0 - first;
        return at >= 0 && at < static_cast<std::int64_t>(errors.size())
                   ? errors[static_cast<std::size_t>(at)]
                   : Real(0);
    }
    const Real sine = Sin(kPi * d);
    Real sum = 0;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const std::int64_t apart = n0 - (first + static_cast<std::int64_t>(i));
        const Real term = errors[i] * sine / (kPi * (d + static_cast<Real>(apart)));
        sum = apart % 2 == 0 ? sum + term : sum - term;
    }
    return sum;
}

} // namespace

std::array<Real, kCurveCapacity> ReconstructColumns(const SampledSine& sine, Real timeStep,
                                                    std::int64_t lastSample) {
    std::array<Real, kCurveCapacity> columns{};
    std::vector<Real> errors;
    const std::int64_t first = -kInterpolationReach;
    if (sine.Quantised()) {
        for (std::int64_t n = first; n <= lastSample + kInterpolationReach; ++n)
            errors.push_back(sine.Sample(n) - sine.Unquantised(n));
    }
    const Real rate = static_cast<Real>(sine.RateHz());
    for (int k = 0; k <= kLastColumn; ++k) {
        const Real t = static_cast<Real>(k) * timeStep;
        columns[static_cast<std::size_t>(k)] = sine.Reconstructed(t);
        if (sine.Quantised())
            columns[static_cast<std::size_t>(k)] += InterpolatedError(errors, first, rate * t);
    }
    return columns;
}

} // namespace kvantolab::measure
