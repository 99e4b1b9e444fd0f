#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

// Where long double is not the x87 format (WebAssembly's has 113 bits), or when the build asks
// for it (KVANTOLAB_SOFT_EXTENDED), the model's reals are SoftExtended: the x87 format and its
// rounding made of integer arithmetic.
#if defined(KVANTOLAB_SOFT_EXTENDED) || LDBL_MANT_DIG != 64
#define KVANTOLAB_REAL_IS_SOFT 1
#include "model/extended/soft_extended.h"
#else
#define KVANTOLAB_REAL_IS_SOFT 0
#endif

namespace kvantolab {

// Every real of the model is an x87 extended real: 64-bit significand, every operation
// rounded to nearest. The figures and pictures depend on it bit for bit.
#if KVANTOLAB_REAL_IS_SOFT
using Real = SoftExtended;
#else
using Real = long double;
#endif
static_assert(std::numeric_limits<Real>::digits == 64, "the model needs 80-bit extended reals");

// A constant of the model, written as its literal and as its x87 bits (significand, sign and
// biased exponent). The literal is the value where long double is x87; elsewhere the literal
// would be rounded to another precision, and the bits are the value.
constexpr Real ExtendedConstant([[maybe_unused]] long double literal,
                                [[maybe_unused]] std::uint64_t significand,
                                [[maybe_unused]] std::uint16_t signExponent) {
#if KVANTOLAB_REAL_IS_SOFT
    return Real::FromBits(significand, signExponent);
#else
    return literal;
#endif
}

// The extended values nearest to pi and 2 pi (doubling is exact).
inline constexpr Real kPi =
    ExtendedConstant(3.14159265358979323846264338327950288L, 0xC90FDAA22168C235, 0x4000);
inline constexpr Real kTwoPi =
    ExtendedConstant(2 * 3.14159265358979323846264338327950288L, 0xC90FDAA22168C235, 0x4001);

// True when two reals hold the same bits. Only the 10 bytes of the x87 format carry the value;
// the rest is padding (SoftExtended keeps the same 10 bytes first).
inline bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

} // namespace kvantolab
