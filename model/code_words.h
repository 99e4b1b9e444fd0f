#pragma once

// The code words the converter puts out for the samples of the window's time range.

#include "signal_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvantolab {

// One sample i of the window's computation (T_abt = 100 us) as the converter codes it.
struct CodeWord {
    int index = 0;      // i
    Real timeMs = 0;    // i / 10: the window's instant i / 10000 s, in ms
    Real sample = 0;    // U1 = Samples[i], V
    std::int64_t q = 0; // Quantised[i] / dU: the integer the window's quantiser rounded to
    std::string word;   // the N binary digits of q - q_min, the first the highest
    Real quantised = 0; // U3 = Quantised[i], V
};

// q_min = U min / dU, the step of the lowest value: 0 unipolar, 1 - 2^(N-1) bipolar.
std::int64_t LowestStep(const TSignalModel& model);

// The `digits` binary digits of value (below 2^digits), as '0' and '1', the first the highest.
std::string BinaryDigits(std::uint64_t value, int digits);

// Offset binary: U min is all zeros, U max all ones. One word per sample 0 ... M of a model
// computed by Recompute.
std::vector<CodeWord> MakeCodeWords(const TSignalModel& model);

} // namespace kvantolab
