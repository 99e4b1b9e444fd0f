#pragma once

#include "signal_model.h"

namespace kvantolab {

// The phase of the test signal at time t: (2 pi f) t + (pi phi) / 180, in this order.
Real Phase(const TSignalModel& model, Real t);

// Samples, limits and quantises the signal and computes both error signals, the overdrive
// state and the figures. Expects dU and Umin to belong to the current converter settings.
// When every sample lies on a possible value (UqEff = 0), SnDb is positive infinity.
void ComputeSignals(TSignalModel& model);

// The index of the quantised sample that the staircase U2 holds at plot column k: the nearest
// integer to t / T_abt - kHoldShift. Intended: 0.499, not 0.5, so a column a rounding error short
// of a sampling instant already holds that instant's sample.
inline constexpr Real kHoldShift = ExtendedConstant(0.499L, 0xFF7CED916872B021, 0x3FFD);
int HoldIndex(const TSignalModel& model, int column);

} // namespace kvantolab
