#pragma once

// The choices that the list-like options offer, taken from the model's own lists: the items of
// the t max list, the resolutions and the six views.

#include "model/real.h"
#include "plot/views.h"

#include <array>
#include <cstddef>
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
inline constexpr std::array<ViewName, kViews.size()> kViewNames{{
    {"U", kShowCurve, "U(t), wertkontinuierlich und zeitkontinuierlich"},
    {"U2", kShowStaircase, "U2(t), wertdiskret und zeitkontinuierlich"},
    {"U1", kShowSamples, "U1, wertkontinuierlich und zeitdiskret"},
    {"U3", kShowQuantised, "U3, wertdiskret und zeitdiskret"},
    {"Uq", kShowErrorStaircase, "Uq(t), Fehler durch Quantisierung, mit den Kennzahlen"},
    {"U4", kShowSignalError, "U4(t) = U(t) - U2(t), Signal-Fehler"},
}};

// The names follow the view table row for row.
constexpr bool ViewNamesFollowViews() {
    for (std::size_t i = 0; i < kViews.size(); ++i)
        if (kViewNames[i].bit != kViews[i].bit)
            return false;
    return true;
}
static_assert(ViewNamesFollowViews());

} // namespace kvantolab
