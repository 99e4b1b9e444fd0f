#pragma once

#include "soft_extended.h"
#include "wide_arithmetic.h"

#include <cstdint>

// The two steps that every operation of SoftExtended shares: taking an operand apart and
// rounding an exact (or exact-with-sticky) result into the 10-byte format.
namespace kvantolab::extended {

// The exponent of the last significand bit of the smallest normal and of every subnormal:
// a subnormal is significand x 2^kSubnormalExponent.
inline constexpr int kSubnormalExponent = 1 - SoftExtended::kBias - 63;

enum class Kind { Zero, Finite, Infinity, NaN };

struct Unpacked {
    Kind kind = Kind::Zero;
    bool negative = false;
    // For a finite value: significand x 2^exponent, the significand normalised (top bit set).
    std::uint64_t significand = 0;
    int exponent = 0;
    // For a NaN: the operand itself, quieted.
    SoftExtended nan;
};

// An unnormal, a pseudo-NaN or a pseudo-infinity (formats the x87 unit refuses) comes out as the
// NaN indefinite; a pseudo-denormal as the value it stands for.
Unpacked UnpackOther(const SoftExtended& x);
// Every operation takes its operands apart, nearly always normal numbers: those inline.
inline Unpacked Unpack(const SoftExtended& x) {
    const int biased = x.BiasedExponent();
    const std::uint64_t m = x.Significand();
    if (biased == 0 || biased == SoftExtended::kExponentMask ||
        (m & SoftExtended::kIntegerBit) == 0)
        return UnpackOther(x);
    Unpacked u;
    u.kind = Kind::Finite;
    u.negative = x.SignBit();
    u.significand = m;
    u.exponent = biased + kSubnormalExponent - 1;
    return u;
}

// The NaN that the x87 unit writes for an invalid operation: negative, quiet, no payload.
inline constexpr SoftExtended kIndefinite = SoftExtended::FromBits(0xC000'0000'0000'0000, 0xFFFF);

inline constexpr SoftExtended Infinity(bool negative) {
    return SoftExtended::FromBits(SoftExtended::kIntegerBit, negative ? 0xFFFF : 0x7FFF);
}
inline constexpr SoftExtended Zero(bool negative) {
    return SoftExtended::FromBits(0, negative ? 0x8000 : 0);
}

// (significand + s) x 2^exponent rounded to nearest, ties to even, where s is 0 when sticky is
// false and otherwise some value strictly between 0 and 1. The result may be subnormal, zero or
// infinite. The significand must not be zero, and when sticky is true it must have at least 66
// bits (so that what sticky stands for lies below the guard bit).
SoftExtended Round(bool negative, int exponent, Wide significand, bool sticky);

// The NaN result of an operation with NaN operands: the quieted NaN with the larger significand
// (the first on a tie), as the x87 unit chooses.
SoftExtended PropagateNan(const Unpacked& a, const Unpacked& b);

} // namespace kvantolab::extended
