/*
 * Turns a time-range item into seconds; a negative item counts as item 0.
 */
#include "admissible_values.h"

namespace kvantolab {

Real TmaxOfTimeRangeItem(int item) {
    if (item <= 0)
        return ExtendedConstant(0.0005L, 0x83126E978D4FDF3B, 0x3FF4);
    return static_cast<Real>(item) * ExtendedConstant(0.001L, 0x83126E978D4FDF3B, 0x3FF5);
}

} // namespace kvantolab
