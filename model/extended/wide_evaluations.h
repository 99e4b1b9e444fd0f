#pragma once

#include "rounding.h"

// The sine, the cosine and the logarithms evaluated in 256-bit fixed point and rounded once:
// correctly rounded unless the exact value lies within 2^-180 of a rounding boundary. Sin, Log and
// Log10 take them when the fast evaluations (fast_paths.h) cannot decide the rounding.
namespace kvantolab::extended {

// sin x for a finite x with |x| >= 2^-33, and sin(x + quarterTurns pi/2) (quarterTurns 1 and
// x > 0: the cosine).
SoftExtended SineIn256Bits(const Unpacked& x);
SoftExtended SineIn256Bits(const Unpacked& x, unsigned quarterTurns);

// ln x or, with decimal, lg x, for a finite x > 0.
SoftExtended LogarithmIn256Bits(const Unpacked& x, bool decimal);

} // namespace kvantolab::extended
