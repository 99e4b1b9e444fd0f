#pragma once

// The figures of the tab "Abtastung": the alias of a sine at f sampled at f_abt, whether the
// sampling theorem holds, and what the samples cost at N bits.

#include "real.h"

#include <cstdint>

namespace kvantolab {

struct SamplingFigures {
    std::int64_t k = 0;        // round(f / f_abt), a half to the even neighbour
    Real signedAliasHz = 0;    // f - k f_abt: the frequency the reconstruction has
    Real aliasHz = 0;          // f_a = |f - k f_abt|
    bool theoremHolds = false; // f_abt > 2 f
    // 2 f_a = f_abt: f is an odd multiple of f_abt / 2 and the samples alternate in sign.
    bool atHalfRate = false;
    Real dataRateKbits = 0;   // f_abt N in kbit/s
    Real dataPerMinuteKb = 0; // f_abt N 60 s / 8 in kB of 1000 bytes
};

// k for a frequency f >= 0 (below 2^62 Hz) and a rate in Hz, decided on the exact values: f is
// split into its integer part and the rest (both exact), so that no rounding of f / f_abt can
// move a value next to a half onto it or off it.
std::int64_t NearestRateMultiple(Real freqHz, std::int32_t rateHz);

// The figures, exactly: f - k f_abt is formed in one subtraction whose exact result is
// representable (it is a multiple of f's last place and not larger than f), 2 f > f_abt is
// compared exactly (doubling is exact), and the data figures are one correctly rounded
// quotient each: f_abt N / 1000 and f_abt N 60 / 8000.
SamplingFigures MakeSamplingFigures(Real freqHz, std::int32_t rateHz, int bits);

} // namespace kvantolab
