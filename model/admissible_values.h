#pragma once

#include "real.h"

#include <array>
#include <cstdint>

namespace kvantolab {

// One resolution of the converter: N bits give n = 2^N possible signal values.
struct Resolution {
    std::uint8_t bits;
    std::int64_t levels;
};

// The admissible resolutions, in the order of the items of both resolution lists.
inline constexpr std::array<Resolution, 12> kResolutions{{{2, 4},
                                                          {3, 8},
                                                          {4, 16},
                                                          {5, 32},
                                                          {6, 64},
                                                          {7, 128},
                                                          {8, 256},
                                                          {10, 1024},
                                                          {12, 4096},
                                                          {16, 65536},
                                                          {20, 1048576},
                                                          {24, 16777216}}};
inline constexpr int kDefaultResolutionItem = 2; // 4 bits

// The level grid is drawn, and its check box offered, only up to 6 bits; a finer grid would
// fill the diagram.
inline constexpr int kMaxBitsWithLevelGrid = 6;
constexpr bool HasLevelGrid(int bits) {
    return bits <= kMaxBitsWithLevelGrid;
}

// The time-range list: item 0 is 0.5 ms, item k (1 ... 10) is k ms.
inline constexpr int kTimeRangeItemCount = 11;
inline constexpr int kDefaultTimeRangeItem = 5;

// Tmax of a time-range item: the constant 0.0005 for item 0, else k times the extended value
// nearest to 0.001.
Real TmaxOfTimeRangeItem(int item);

} // namespace kvantolab
