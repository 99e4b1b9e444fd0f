#pragma once

// The sampling frequencies of the tab "Abtastung" and its default settings.

#include <array>
#include <cstdint>

namespace kvantolab {

// One item of the list "f_abt =": the rate in Hz (every item is a whole number of hertz) and
// the item's text in kHz, with a point as the window writes decimals.
struct SamplingRate {
    std::int32_t hz;
    const char* text;
};

inline constexpr std::array<SamplingRate, 13> kSamplingRates{{{1000, "1"},
                                                              {2000, "2"},
                                                              {4000, "4"},
                                                              {5000, "5"},
                                                              {8000, "8"},
                                                              {10000, "10"},
                                                              {11025, "11.025"},
                                                              {16000, "16"},
                                                              {20000, "20"},
                                                              {22050, "22.05"},
                                                              {32000, "32"},
                                                              {44100, "44.1"},
                                                              {48000, "48"}}};
inline constexpr int kDefaultSamplingRateItem = 5; // 10 kHz
static_assert(kSamplingRates[kDefaultSamplingRateItem].hz == 10000);

// The tab's own t max list has the items of the window's list (admissible_values.h); it starts
// at 1 ms.
inline constexpr int kDefaultSamplingTimeRangeItem = 1;

} // namespace kvantolab
