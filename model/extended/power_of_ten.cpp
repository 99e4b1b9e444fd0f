#include "fixed_point.h"

namespace kvantolab {

using extended::Fixed;
using extended::Kind;

namespace {

// 10^4932 is the largest power of ten below the largest extended real, 10^-4952 lies below half
// the smallest subnormal.
constexpr int kOverflowExponent = 4933;
constexpr int kUnderflowExponent = 4952;

// 2^f = e^(f ln 2) for 0 <= f < 1 by its power series; every term is positive and the terms fall
// below 2^-256 after some 60 of them.
Fixed PowerOfTwo(const Fixed& f) {
    const Fixed y = f * Fixed::FromFraction(0, extended::kLogTwo);
    Fixed term = Fixed::Integer(1);
    Fixed sum = term;
    for (std::uint64_t k = 1; !term.IsZero(); ++k) {
        term = term * y / k;
        sum = sum + term;
    }
    return sum;
}

} // namespace

SoftExtended Pow10(const SoftExtended& x) {
    const extended::Unpacked u = extended::Unpack(x);
    if (u.kind == Kind::NaN)
        return u.nan;
    if (u.kind == Kind::Infinity)
        return u.negative ? SoftExtended(0) : x;
    // Below 2^-68, |x ln 10| < 2^-66.7: 10^x lies within a quarter unit of the last place of 1.
    if (u.kind == Kind::Zero || u.exponent < -68 - 63)
        return SoftExtended(1);
    const int limit = u.negative ? kUnderflowExponent : kOverflowExponent;
    if (x > SoftExtended(limit) || x < SoftExtended(-limit))
        return u.negative ? SoftExtended(0) : extended::Infinity(false);

    // t = |x| log2 10 = n + f: |x| is exact in the fixed point (its last bit lies above 2^-200),
    // log2 10 is off by less than 2^-256, so t by less than 2^-243 (|x| < 2^13) and 2^t
    // relatively by less than 2^-243.
    const Fixed magnitude = Fixed::FromScaled(extended::Wide{u.significand}, u.exponent);
    const Fixed t = magnitude * Fixed::FromFraction(3, extended::kBinaryLogTen);
    const auto n = static_cast<int>(t.words[extended::kFractionWords]);
    Fixed f = t;
    f.words[extended::kFractionWords] = 0;
    if (!u.negative)
        return extended::RoundFixed(false, PowerOfTwo(f), n);
    // 10^-t = 2^(1 - f) 2^(-n - 1); t is never a whole number (lg 10 is irrational).
    return extended::RoundFixed(false, PowerOfTwo(Fixed::Integer(1) - f), -n - 1);
}

} // namespace kvantolab
