#include "bounded_double.h"

#include "fast_path_counts.h"

namespace kvantolab::extended {

std::optional<int> DecidedNearest(const BoundedDouble& x) {
    FastPathCount& count = ThreadFastPathCounts().nearestInteger;
    ++count.evaluations;
    const double value = x.Value();
    // A NaN fails both comparisons.
    if (std::fabs(value) < 0x1p30 && x.Bound() < 0x1p-8) {
        const double nearest = std::nearbyint(value);
        // value - nearest is exact; every real within 2 Bound() of value lies strictly between
        // nearest - 1/2 and nearest + 1/2.
        if (std::fabs(value - nearest) + 2 * x.Bound() < 0.5)
            return static_cast<int>(nearest);
    }
    ++count.fallbacks;
    return std::nullopt;
}

} // namespace kvantolab::extended
