#pragma once

// The choices that the list-like options offer, taken from the model's own lists: the items of
// the t max list, the resolutions and the six views.

#include "model/real.h"

#include <array>
#include <cstdint>
#include <string>

namespace kvantolab {

// The item of the t max list that shows `ms` milliseconds, or -1.
int TimeRangeItemOfMilliseconds(Real ms);
// The milliseconds of an item as the list shows them, without blanks: "0.5", "1", ... "10".
std::string TimeRangeItemText(int item);

// The choices joined by ", ": "0.5, 1, ... 10", "2, 3, ... 24", "4, 8, ... 16777216".
std::string TimeRangeChoices();
std::string BitCountChoices();
std::string LevelCountChoices();

// The names of the views in the order of their bits, as the options spell them.
struct ViewName {
    const char* name;
    std::uint8_t bit;
    const char* meaning;
};
extern const std::array<ViewName, 6> kViewNames;

} // namespace kvantolab
