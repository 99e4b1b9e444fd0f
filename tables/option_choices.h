#pragma once

// The choices that the list-like options offer, taken from the model's own lists: the items of
// the t max list, the resolutions and the views (their names are in plot/views.h).

#include "model/real.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The Messplatz's dither by the words of --dither, in the order of the station's kinds: none,
// rectangular (±dU/2), triangular (±dU); the first is the start value.
inline constexpr std::array<std::string_view, 3> kDitherWords{"none", "rect", "tri"};
// The item of a word of --dither (the case counting), or -1.
int DitherItemOfWord(std::string_view word);
// "none, rect, tri".
std::string DitherWords();

// The views' selection as --views takes it: "none", "all" or the names, "U,U3".
std::string ViewsText(std::uint8_t selection);
// The selection a --views value names (case and blanks around the names ignored), or none.
std::optional<std::uint8_t> ReadViews(std::string_view text);
// "U, U2, U1, U3, Uq, U4, durch Kommas getrennt; oder all, none".
std::string ViewChoices();

} // namespace kvantolab
