/*
 * Finds a rendered clip in a recording by sliding it along and keeping the offset with the highest
 * normalised correlation, and finds where sound begins, which gives a caller the range to search.
 */
#include "recorded_match.h"

#include <algorithm>
#include <cmath>

namespace kvantolab::testing {

RecordedMatch FindInRecording(std::span<const float> recorded, std::span<const float> rendered,
                              std::size_t first, std::size_t last) {
    RecordedMatch best;
    // Below every possible correlation, so the first usable offset replaces it. A result of -2
    // means that no offset was compared.
    best.correlation = -2;
    if (recorded.size() < rendered.size())
        return best;
    // With 100 recorded and 30 rendered samples the last offset is 70, and offset + i ends at 99.
    last = std::min(last, recorded.size() - rendered.size());
    double renderedPower = 0;
    for (float x : rendered)
        renderedPower += double(x) * x;
    for (std::size_t offset = first; offset <= last; ++offset) {
        double cross = 0;
        double power = 0;
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            const double r = recorded[offset + i];
            cross += r * rendered[i];
            power += r * r;
        }
        // A silent stretch counts as 0 instead of dividing by zero.
        const double correlation = power > 0 ? cross / std::sqrt(power * renderedPower) : 0;
        if (correlation > best.correlation) {
            best.offset = offset;
            best.correlation = correlation;
            // A ratio of powers, hence 10 and not 20: half the amplitude is a quarter of the
            // power, about -6 dB.
            best.levelDb = 10 * std::log10(power / renderedPower);
        }
    }
    return best;
}

std::size_t FirstSoundAt(std::span<const float> recorded, float threshold) {
    const auto at = std::find_if(recorded.begin(), recorded.end(),
                                 [threshold](float x) { return std::fabs(x) > threshold; });
    return std::size_t(at - recorded.begin());
}

} // namespace kvantolab::testing
