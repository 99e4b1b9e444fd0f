#pragma once

#include "rounding.h"

// The sine and the logarithms evaluated in 256-bit fixed point and rounded once: correctly
// rounded unless the exact value lies within 2^-180 of a rounding boundary. Sin, Log and Log10
// take them when the fast evaluations (fast_paths.h) cannot decide the rounding.
namespace kvantolab::extended {

// sin x for a finite x with |x| >= 2^-33.
SoftExtended SineIn256Bits(const Unpacked& x);

// ln x or, with decimal, lg x, for a finite x > 0.
SoftExtended LogarithmIn256Bits(const Unpacked& x, bool decimal);

} // namespace kvantolab::extended
