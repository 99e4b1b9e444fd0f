#pragma once

// The field "f =" of the tab "Abtastung": the signal frequency in kHz, judged as the window's
// fields judge theirs, within 0.1 ... 20 kHz.

#include "entry_check.h"

#include <string>
#include <string_view>

namespace kvantolab {

inline constexpr Real kSamplingFrequencyLowerKhz = kOneTenth;
inline constexpr Real kSamplingFrequencyUpperKhz = 20;
inline constexpr NumberPattern kSamplingFrequencyPattern = kPattern6_3;

struct SamplingFrequencyEntry {
    EntryOutcome outcome;
    Real hz = 0; // accepted: the value times 1000, as the window stores its f
};

// Every comma reads as a point; the window's three messages with this field's bounds.
SamplingFrequencyEntry JudgeSamplingFrequency(std::string_view text);

// The field's text for a frequency in Hz: hz / 1000 in the field's pattern (" 0.200"), as the
// window's field shows the window's f.
std::string SamplingFrequencyText(Real hz);

} // namespace kvantolab
