#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kvantolab::measure {

inline constexpr int kOutputRate = 48000;

// The samples of a series taken at 10 kHz brought to 48 kHz by libsoxr's band-limiting
// resampler in its high quality (20 bits, linear phase, pass band to 91 % of 5 kHz), in one
// call that includes the filter's run-out: round(4.8 n) samples, aligned with the input (no
// delay). Throws std::runtime_error when libsoxr reports an error.
std::vector<double> ResampleTo48k(std::span<const double> input);

// The same for a series taken at `inputRate` Hz (pass band to 91 % of half that rate): the
// first `outputLength` samples at 48 kHz (fewer only when the input with the run-out makes
// fewer).
std::vector<double> ResampleTo48k(std::span<const double> input, std::int32_t inputRate,
                                  std::size_t outputLength);

} // namespace kvantolab::measure
