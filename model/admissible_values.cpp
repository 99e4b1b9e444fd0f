#include "admissible_values.h"

namespace kvantolab {

Real TmaxOfTimeRangeItem(int item) {
    if (item <= 0)
        return 0.0005L;
    return static_cast<Real>(item) * 0.001L;
}

} // namespace kvantolab
