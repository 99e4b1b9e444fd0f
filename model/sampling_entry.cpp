/*
 * Turns the field's kHz text into a judged frequency in Hz, and a frequency in Hz back into text.
 */
#include "sampling_entry.h"

namespace kvantolab {

SamplingFrequencyEntry JudgeSamplingFrequency(std::string_view text) {
    const JudgedNumber judged = JudgeNumberText(
        text, kSamplingFrequencyLowerKhz, kSamplingFrequencyUpperKhz, kSamplingFrequencyPattern);
    SamplingFrequencyEntry entry;
    entry.outcome = judged.outcome;
    // For any other verdict hz stays 0; an accepted 0.2 becomes 200.
    if (judged.outcome.verdict == EntryVerdict::Accepted)
        entry.hz = judged.value * 1000;
    return entry;
}

std::string SamplingFrequencyText(Real hz) {
    return FormatNumber(hz / 1000, kSamplingFrequencyPattern);
}

} // namespace kvantolab
