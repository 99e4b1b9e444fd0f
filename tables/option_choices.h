#pragma once

// The choices that the list-like options offer, taken from the model's own lists: the items of
// the t max list and the resolutions (the views' names are in plot/views.h).

#include "model/real.h"

#include <string>

namespace kvantolab {

// The item of the t max list that shows `ms` milliseconds, or -1.
int TimeRangeItemOfMilliseconds(Real ms);
// The milliseconds of an item as the list shows them, without blanks: "0.5", "1", ... "10".
std::string TimeRangeItemText(int item);

// The item of the f_abt list (model/sampling_rates.h) that shows `khz` kilohertz, or -1.
int SamplingRateItemOfKilohertz(Real khz);
// "1, 2, 4, 5, 8, 10, 11.025, 16, 20, 22.05, 32, 44.1, 48".
std::string SamplingRateChoices();

// The choices joined by ", ": "0.5, 1, ... 10", "2, 3, ... 24", "4, 8, ... 16777216".
std::string TimeRangeChoices();
std::string BitCountChoices();
std::string LevelCountChoices();

} // namespace kvantolab
