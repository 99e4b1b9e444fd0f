#pragma once

#include "rounding.h"

#include <optional>

// The sine and the logarithms evaluated with some 120 bits and a proven error bound: each gives
// the correctly rounded result when the bound decides its rounding, and nothing when the exact
// value may lie on either side of a rounding boundary (then the 256-bit evaluation decides).
namespace kvantolab::extended {

// sin(significand x 2^exponent + quarterTurns pi/2) for 2^-33 <= significand x 2^exponent, with
// the sign of the argument given by negative (quarterTurns 1: the cosine of a positive argument).
std::optional<SoftExtended> FastSine(bool negative, std::uint64_t significand, int exponent,
                                     unsigned quarterTurns = 0);

// ln x or, with decimal, lg x, for a finite x > 0.
std::optional<SoftExtended> FastLogarithm(const Unpacked& x, bool decimal);

} // namespace kvantolab::extended
