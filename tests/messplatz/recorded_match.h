#pragma once

#include <cstddef>
#include <span>

namespace kvantolab::testing {

// How a recording holds a rendered buffer: the offset at which the buffer correlates best, the
// normalised correlation there (1 for the same wave at any level) and the recording's level
// over that span against the buffer's, in dB.
struct RecordedMatch {
    std::size_t offset = 0;
    double correlation = 0;
    double levelDb = 0;
};

// Looks for `rendered` in `recorded` at every offset from `first` to `last` (clamped so the whole
// buffer lies inside the recording).
RecordedMatch FindInRecording(std::span<const float> recorded, std::span<const float> rendered,
                              std::size_t first, std::size_t last);

// The first sample whose magnitude exceeds `threshold`, or the recording's size.
std::size_t FirstSoundAt(std::span<const float> recorded, float threshold);

} // namespace kvantolab::testing
