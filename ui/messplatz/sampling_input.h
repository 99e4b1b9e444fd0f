#pragma once

#include "measure/sampling.h"
#include "model/signal_model.h"

namespace kvantolab {

// What one computation of the tab "Abtastung" starts from: the main window's model, computed
// (its samples give the code words), and the tab's own settings.
struct SamplingInput {
    TSignalModel model;
    measure::SamplingSettings settings;
};

// True when the two inputs give the same result: the same signal and converter parameters and
// the same t max of the window (bit for bit), and the same settings of the tab.
bool SameSamplingInput(const SamplingInput& a, const SamplingInput& b);

} // namespace kvantolab
