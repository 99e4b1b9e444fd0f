#pragma once

// The item texts of the three lists, one row per item of the model's tables.

#include "layout/control_row.h"
#include "model/admissible_values.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvantolab {

// The texts of one resolution in the bit-count list and in the level-count list (points
// separate thousands).
struct ResolutionItemTexts {
    std::uint8_t bits;
    const char* bitCount;
    const char* levelCount;
};
inline constexpr std::array<ResolutionItemTexts, 12> kResolutionItemTexts{{
    {2, "   2 Bit", "               4 "},
    {3, "   3 Bit", "               8"},
    {4, "   4 Bit", "              16"},
    {5, "   5 Bit", "              32"},
    {6, "   6 Bit", "              64"},
    {7, "   7 Bit", "            128"},
    {8, "   8 Bit", "            256"},
    {10, " 10 Bit", "         1.024"},
    {12, " 12 Bit", "         4.096"},
    {16, " 16 Bit", "       65.536"},
    {20, " 20 Bit", "  1.048.576"},
    {24, " 24 Bit", "16.777.216"},
}};

// Item i of both lists is resolution i of the model.
constexpr bool ResolutionItemsMatch() {
    if (kResolutionItemTexts.size() != kResolutions.size())
        return false;
    for (std::size_t i = 0; i < kResolutions.size(); ++i)
        if (kResolutionItemTexts[i].bits != kResolutions[i].bits)
            return false;
    return true;
}
static_assert(ResolutionItemsMatch());

// The time-range list, in milliseconds; item i selects TmaxOfTimeRangeItem(i).
inline constexpr std::array<const char*, kTimeRangeItemCount> kTimeRangeItemTexts{
    "  0.5", "   1", "   2", "   3", "   4", "   5", "   6", "   7", "   8", "   9", "  10"};

// The item texts of a list, UTF-8, in item order; none for ListItems::None.
std::vector<const char*> ListItemTexts(ListItems items);

} // namespace kvantolab
