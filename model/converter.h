#pragma once

#include "signal_model.h"

#include <cstdint>
#include <string>

namespace kvantolab {

// 2^n as an integer, formed from the real power of 2.0 (exact for every admissible n).
std::int64_t PowerOfTwo(int n);

// Derives dU, Umin and dUq from Umax, Nmax and Bipolar.
void DeriveConverterValues(TSignalModel& model);

// The four texts that show the converter values: the U max field and the three labels.
struct ConverterTexts {
    std::string umax;     // E_umax
    std::string stepText; // L_stufe
    std::string umin;     // L_umin
    std::string duq;      // L_duq
};
ConverterTexts MakeConverterTexts(const TSignalModel& model);

// The resolution rules: each sets Nbit and Nmax (or Bipolar) and then derives the converter
// values again.
void ApplyBitCount(TSignalModel& model, std::uint8_t bits);
void ApplyLevelCount(TSignalModel& model, std::int64_t levels);
void ApplyPolarity(TSignalModel& model, bool bipolar);

} // namespace kvantolab
