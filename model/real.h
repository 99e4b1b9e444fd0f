#pragma once

#include <cstring>
#include <limits>

namespace kvantolab {

// Every real of the model is an x87 extended real: 64-bit significand, every operation
// rounded to nearest. The figures and pictures depend on it bit for bit.
using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "the model needs 80-bit extended reals");

// The extended values nearest to pi and 2 pi (doubling is exact).
inline constexpr Real kPi = 3.14159265358979323846264338327950288L;
inline constexpr Real kTwoPi = 2 * kPi;

// True when two reals hold the same bits. Only the 10 bytes of the x87 format carry the value;
// the rest is padding.
inline bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

} // namespace kvantolab
