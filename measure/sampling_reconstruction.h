#pragma once

// The ideal reconstruction of the samples at the plot's columns.

#include "sampled_sine.h"

#include <array>
#include <cstdint>

namespace kvantolab::measure {

// r(t) at t = k timeStep, k = 0 ... 700. Without quantisation the closed form
// (SampledSine::Reconstructed). With it, the band-limited interpolation of the quantised
// samples q_n: the closed form of the unquantised samples s_n plus the interpolation of the
// quantisation error e_n = q_n - s_n, sum e_n sinc(f_abt t - n) over n = -kInterpolationReach
// ... lastSample + kInterpolationReach, with sinc(x) = sin(pi x) / (pi x); the sum passes
// through every q_n.
std::array<Real, kCurveCapacity> ReconstructColumns(const SampledSine& sine, Real timeStep,
                                                    std::int64_t lastSample);

} // namespace kvantolab::measure
