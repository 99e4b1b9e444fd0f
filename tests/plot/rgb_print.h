#pragma once

#include "plot/colours.h"

#include <ostream>

namespace kvantolab {

// Lets GoogleTest show colours as (r, g, b).
inline void PrintTo(Rgb c, std::ostream* os) {
    *os << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}

} // namespace kvantolab
