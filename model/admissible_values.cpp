#include "admissible_values.h"

namespace kvantolab {

Real TmaxOfTimeRangeItem(int item) {
    if (item <= 0)
        return 0.0005L;
    return static_cast<Real>(item) * 0.001L;
}

int ResolutionItemOfBits(int bits) {
    for (int item = 0; item < static_cast<int>(kResolutions.size()); ++item)
        if (kResolutions[item].bits == bits)
            return item;
    return -1;
}

} // namespace kvantolab
