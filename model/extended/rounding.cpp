/*
 * Takes 80-bit extended operands apart and puts exact results back together with a single
 * rounding. UnpackOther turns the encodings that the inline Unpack passes on into a kind plus a
 * normalised significand and exponent, or a quieted NaN. Round goes the other way: two short paths
 * in 64-bit words take the results that come out normal, and everything else falls through to a
 * general path in 128 bits. Both directions count exponents from kSubnormalExponent, the place of
 * the last bit at biased exponents 0 and 1.
 */
#include "rounding.h"

#include <bit>

namespace kvantolab::extended {

namespace {

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

int BitLength(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    // countl_zero gives 64 for a zero word, so the length of 0 is 0.
    return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

} // namespace

Unpacked UnpackOther(const SoftExtended& x) {
    Unpacked u;
    u.negative = x.SignBit();
    const int biased = x.BiasedExponent();
    const std::uint64_t m = x.Significand();
    const bool integerBit = (m & SoftExtended::kIntegerBit) != 0;
    if (biased == SoftExtended::kExponentMask) {
        if (!integerBit) {
            u.kind = Kind::NaN;
            u.nan = kIndefinite;
        } else if (m == SoftExtended::kIntegerBit) {
            u.kind = Kind::Infinity;
        } else {
            u.kind = Kind::NaN;
            // Sign and payload stay as they were; only the quiet bit is added.
            u.nan = SoftExtended::FromBits(m | kQuietBit, x.SignExponent());
        }
        return u;
    }
    if (biased != 0 && !integerBit) {
        u.kind = Kind::NaN;
        u.nan = kIndefinite;
        return u;
    }
    if (m == 0) {
        u.kind = Kind::Zero;
        return u;
    }
    u.kind = Kind::Finite;
    const int shift = std::countl_zero(m);
    u.significand = m << shift;
    // Biased exponents 0 and 1 share one scale, hence no - 1 for 0. The smallest subnormal, m = 1,
    // gets shift 63 and the exponent kSubnormalExponent - 63.
    u.exponent = (biased == 0 ? kSubnormalExponent : biased + kSubnormalExponent - 1) - shift;
    return u;
}

SoftExtended Round(bool negative, int exponent, Wide significand, bool sticky) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const auto low = static_cast<std::uint64_t>(significand);
    // Nearly every result is normal: rounded here in 64-bit words, as below.
    if (high != 0) {
        // Of 65 to 128 bits, the lowest `shift` (1 to 64) go.
        const int zeros = std::countl_zero(high);
        const int shift = 64 - zeros;
        int last = exponent + shift;
        if (last >= kSubnormalExponent) {
            // A shift of a 64-bit word by 64 is undefined, so that case stands apart.
            std::uint64_t kept = shift == 64 ? high : high << zeros | low >> shift;
            const bool half = ((low >> (shift - 1)) & 1) != 0;
            const std::uint64_t rest = low & ((std::uint64_t{1} << (shift - 1)) - 1);
            // The significand 2^64 + 1 ties and stays at the even 2^63; 2^64 + 3 ties at the odd
            // 2^63 + 1 and goes up to 2^63 + 2. A kept word of all ones wraps to 0, which stands
            // for 2^64.
            if (half && (sticky || rest != 0 || (kept & 1) != 0) && ++kept == 0) {
                kept = SoftExtended::kIntegerBit;
                ++last;
            }
            const int biased = last - kSubnormalExponent + 1;
            if (biased >= SoftExtended::kExponentMask)
                return Infinity(negative);
            return SoftExtended::FromBits(kept, static_cast<std::uint16_t>(sign | biased));
        }
    } else if (!sticky && low != 0) {
        // Of 64 bits or fewer, exact.
        const int zeros = std::countl_zero(low);
        // Out of range, the general path below makes the subnormal or the infinity.
        const int biased = exponent - zeros - kSubnormalExponent + 1;
        if (biased >= 1 && biased < SoftExtended::kExponentMask)
            return SoftExtended::FromBits(low << zeros, static_cast<std::uint16_t>(sign | biased));
    }
    const int length = BitLength(significand);
    // The exponent of the last bit of the 64-bit result, no lower than the subnormals'.
    int last = exponent + (length - 64);
    // Raising the last place before any bit is dropped lets a subnormal result be rounded just
    // once, at its own coarser place.
    if (last < kSubnormalExponent)
        last = kSubnormalExponent;
    const int shift = last - exponent;
    Wide kept = 0;
    bool half = false;
    bool below = sticky;
    if (shift <= 0) {
        // Exact: what sticky stands for lies below half a unit of the result.
        kept = significand << -shift;
    } else if (shift <= 128) {
        kept = shift == 128 ? 0 : significand >> shift;
        half = ((significand >> (shift - 1)) & 1) != 0;
        const Wide rest = shift == 1 ? 0 : significand & ((Wide{1} << (shift - 1)) - 1);
        below = below || rest != 0;
    } else {
        // The whole significand lies below half a unit, so the result is zero.
        below = true;
    }
    if (half && (below || (kept & 1) != 0))
        ++kept;
    // Only a carry to exactly 2^64 gets here, so halving loses no bit.
    if (kept >> 64 != 0) {
        kept >>= 1;
        ++last;
    }
    const auto bits = static_cast<std::uint64_t>(kept);
    // A subnormal that rounds up to 2^63 has the integer bit and goes on to biased exponent 1, the
    // smallest normal.
    if ((bits & SoftExtended::kIntegerBit) == 0) // subnormal or zero
        return SoftExtended::FromBits(bits, sign);
    const int biased = last - kSubnormalExponent + 1;
    if (biased >= SoftExtended::kExponentMask)
        return Infinity(negative);
    return SoftExtended::FromBits(bits, static_cast<std::uint16_t>(sign | biased));
}

SoftExtended PropagateNan(const Unpacked& a, const Unpacked& b) {
    // At least one operand must be a NaN.
    if (a.kind != Kind::NaN)
        return b.nan;
    if (b.kind != Kind::NaN)
        return a.nan;
    return b.nan.Significand() > a.nan.Significand() ? b.nan : a.nan;
}

} // namespace kvantolab::extended
