/*
 * Converts between SoftExtended and double by taking the bit fields apart and rebuilding them.
 * Narrowing unpacks the value and rounds its 64-bit significand once, to the precision the double
 * has at that exponent. Widening is exact for finite values, since a double's significand and
 * exponent range both fit. Both directions set the quiet bit of a NaN.
 */
#include "rounding.h"

#include <bit>
#include <cstring>

namespace kvantolab {

using extended::Kind;
using extended::Wide;

namespace {

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleExponentMask = 0x7FF;
constexpr std::uint64_t kDoubleQuiet = std::uint64_t{1} << 51;

double DoubleOfBits(std::uint64_t bits) {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// significand >> shift rounded to nearest, ties to even (shift >= 1).
std::uint64_t ShiftRounded(std::uint64_t significand, int shift) {
    // Here the significand is below 2^64, at most half a unit of the result, and never reaches the
    // tie, so it rounds to 0.
    if (shift > 64)
        return 0;
    // The 128-bit type keeps the shifts by 64 below defined.
    const Wide wide = Wide{significand};
    const Wide kept = wide >> shift;
    const Wide half = Wide{1} << (shift - 1);
    const Wide rest = wide & ((Wide{1} << shift) - 1);
    return static_cast<std::uint64_t>(kept +
                                      ((rest > half || (rest == half && (kept & 1) != 0)) ? 1 : 0));
}

} // namespace

double ToDouble(const SoftExtended& x) {
    const extended::Unpacked u = extended::Unpack(x);
    const std::uint64_t sign = u.negative ? std::uint64_t{1} << 63 : 0;
    switch (u.kind) {
    case Kind::Zero:
        return DoubleOfBits(sign);
    case Kind::Infinity:
        return DoubleOfBits(sign | kDoubleExponentMask << kDoubleFractionBits);
    case Kind::NaN: {
        // The left shift pushes out the integer bit, and the low 11 payload bits are lost. The
        // quiet bit set below keeps the result a NaN even when the payload is 0.
        const std::uint64_t payload =
            (u.nan.Significand() << 1) >> 12; // the 52 bits after the integer bit
        const std::uint64_t nanSign = u.nan.SignBit() ? std::uint64_t{1} << 63 : 0;
        return DoubleOfBits(nanSign | kDoubleExponentMask << kDoubleFractionBits | kDoubleQuiet |
                            payload);
    }
    case Kind::Finite:
        break;
    }
    // x = 1.f x 2^e; a normal double keeps 53 bits, a subnormal those above 2^-1074.
    const int e = u.exponent + 63;
    // Keeping 53 of 64 bits takes a shift of 11, and each power of two below 2^-1022 costs one
    // more bit. For 2^-1074 the shift is 63 and kept is 1, the smallest subnormal.
    const int shift = e >= 1 - kDoubleBias ? 11 : 11 + (1 - kDoubleBias - e);
    const std::uint64_t kept = ShiftRounded(u.significand, shift);
    // A carry to 2^52 lands in the exponent field as 1 with a zero fraction, so no separate case
    // is needed.
    if (e < 1 - kDoubleBias) // subnormal, or rounded up to the smallest normal
        return DoubleOfBits(sign | kept);
    // kept has 53 bits, or 54 when the rounding carried into the next power of two.
    const int carry = (kept >> 53) != 0 ? 1 : 0;
    const int biased = e + carry + kDoubleBias;
    // This is tested after the carry, so a value that rounds up to 2^1024 also becomes infinity.
    if (biased >= static_cast<int>(kDoubleExponentMask))
        return DoubleOfBits(sign | kDoubleExponentMask << kDoubleFractionBits);
    const std::uint64_t fraction =
        (kept >> carry) & ((std::uint64_t{1} << kDoubleFractionBits) - 1);
    return DoubleOfBits(sign | static_cast<std::uint64_t>(biased) << kDoubleFractionBits |
                        fraction);
}

SoftExtended SoftExtended::FromDouble(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    // Moves the sign from bit 63 to bit 15, its place above the 15-bit exponent.
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & 0x8000);
    const auto biased = static_cast<int>((bits >> kDoubleFractionBits) & kDoubleExponentMask);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kDoubleFractionBits) - 1);
    if (biased == static_cast<int>(kDoubleExponentMask)) {
        if (fraction == 0)
            return SoftExtended::FromBits(SoftExtended::kIntegerBit, sign | 0x7FFF);
        return SoftExtended::FromBits(
            SoftExtended::kIntegerBit | std::uint64_t{1} << 62 | fraction << 11, sign | 0x7FFF);
    }
    if (biased == 0) {
        if (fraction == 0)
            return SoftExtended::FromBits(0, sign);
        // fraction x 2^-1074, normalised.
        const int zeros = std::countl_zero(fraction);
        // The leading bit of fraction has weight 2^(63 - zeros - 1074). For fraction 1, zeros is
        // 63 and the exponent comes to kBias - 1074.
        const int exponent =
            SoftExtended::kBias - kDoubleBias - kDoubleFractionBits + 63 - zeros + 1;
        return SoftExtended::FromBits(fraction << zeros,
                                      static_cast<std::uint16_t>(sign | exponent));
    }
    // The double's implied leading 1 becomes the explicit integer bit, with the 52 fraction bits
    // directly below it.
    const int exponent = biased - kDoubleBias + SoftExtended::kBias;
    return SoftExtended::FromBits(SoftExtended::kIntegerBit | fraction << 11,
                                  static_cast<std::uint16_t>(sign | exponent));
}

} // namespace kvantolab
