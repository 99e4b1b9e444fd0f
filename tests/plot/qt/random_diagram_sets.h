#pragma once

// Seeded random parameter sets for the tests that paint the whole diagram: every resolution with
// every time range and both polarities, the signal, the range, the views and the grids drawn at
// random.

#include "model/admissible_values.h"
#include "model/signal_model.h"
#include "plot/diagram.h"

#include <string>

namespace kvantolab::test {

inline constexpr int kPolarities = 2;
inline constexpr int kSets =
    static_cast<int>(kResolutions.size()) * kTimeRangeItemCount * kPolarities;

struct ParameterSet {
    TSignalModel model;
    GridSwitches grids;
};

// Set `index` has its own resolution, time range and polarity; the signal, the range, the views
// and the grids are drawn at random. Fails the test if an entry is not accepted.
ParameterSet RandomSet(int index);

std::string Describe(int index, const TSignalModel& m, GridSwitches grids);

} // namespace kvantolab::test
