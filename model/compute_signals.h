#pragma once

#include "signal_model.h"

namespace kvantolab {

// The phase of the test signal at time t: (2 pi f) t + (pi phi) / 180, in this order.
Real Phase(const TSignalModel& model, Real t);

// Samples, limits and quantises the signal and computes both error signals, the overdrive
// state and the figures. Expects dU and Umin to belong to the current converter settings.
// When every sample lies on a possible value (UqEff = 0), SnDb is positive infinity.
void ComputeSignals(TSignalModel& model);

// The index of the quantised sample that the staircase U2 holds at plot column k.
int HoldIndex(const TSignalModel& model, int column);

} // namespace kvantolab
