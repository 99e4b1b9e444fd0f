/*
 * Adds, subtracts, multiplies, divides, compares and converts SoftExtended values with integer
 * operations. The arithmetic operators unpack their operands, settle NaN, infinity and zero, and
 * then hand an exact or sticky-marked integer result to Round, so a finite result is rounded once.
 * Subtraction is addition with the second sign flipped. The finite paths rely on significands
 * whose top bit is set, which is why the special kinds have to be handled first. Fabs and the byte
 * conversions work on the stored fields without unpacking.
 */
#include "rounding.h"

#include <cstring>
#include <limits>

namespace kvantolab {

using extended::Kind;
using extended::Round;
using extended::Unpack;
using extended::Unpacked;
using extended::Wide;

namespace {

// a + b for finite nonzero operands, exact before the one rounding.
SoftExtended AddFinite(const Unpacked& a, const Unpacked& b) {
    // With equal exponents big is simply a, whose significand may be the smaller one, so the
    // subtraction below still has to find out which operand wins.
    const Unpacked& big = a.exponent >= b.exponent ? a : b;
    const Unpacked& small = a.exponent >= b.exponent ? b : a;
    const int distance = big.exponent - small.exponent;
    if (distance < 64) {
        // The exact sum or difference in units of the smaller operand's last bit, big x
        // 2^distance +- small (127 bits at most), in 64-bit words: nearly every sum of a
        // computation, which this way needs no 128-bit shift.
        const std::uint64_t smallBits = small.significand;
        // The zero case is needed because a 64-bit word must not be shifted by 64. For 1 + 0.5 the
        // distance is 1: 2^63 << 1 gives bigHigh 1 and bigLow 0, and adding 2^63 makes 1.5 x 2^64
        // in units of 2^-64.
        const std::uint64_t bigHigh = distance == 0 ? 0 : big.significand >> (64 - distance);
        const std::uint64_t bigLow = big.significand << distance;
        if (a.negative == b.negative) {
            const std::uint64_t low = bigLow + smallBits;
            // An unsigned sum that wrapped is smaller than either term, which reveals the carry.
            const std::uint64_t high = bigHigh + (low < bigLow ? 1 : 0);
            return Round(big.negative, small.exponent, Wide{high} << 64 | low, false);
        }
        // Exact cancellation gives +0 whichever operand was negative.
        if (distance == 0 && big.significand == smallBits)
            return extended::Zero(false);
        // With distance > 0 the shifted big is at least 2^64 and so exceeds any small. With equal
        // exponents the significands decide, and when small is larger the result takes its sign.
        if (distance > 0 || big.significand > smallBits) {
            const std::uint64_t high = bigHigh - (bigLow < smallBits ? 1 : 0);
            return Round(big.negative, small.exponent, Wide{high} << 64 | (bigLow - smallBits),
                         false);
        }
        return Round(small.negative, small.exponent, smallBits - bigLow, false);
    }
    // Both significands with 63 bits of room below: the smaller one loses bits only when it lies
    // entirely below the larger one's 64 bits, and then its lost part is kept as sticky.
    const Wide high = Wide{big.significand} << 63;
    // Both terms stay below 2^127, so their sum cannot overflow 128 bits.
    const Wide low = Wide{small.significand} << 63;
    Wide aligned = 0;
    bool lost = false;
    // From a distance of 127 on, all of low would be shifted out. Since small is not zero, aligned
    // stays 0 and lost alone records it, which also keeps the shift count in range.
    if (distance < 127) {
        aligned = low >> distance;
        lost = distance > 63 && (low & ((Wide{1} << distance) - 1)) != 0;
    } else {
        lost = true;
    }
    const int exponent = big.exponent - 63;
    if (a.negative == b.negative)
        return Round(big.negative, exponent, high + aligned, lost);
    if (distance == 0 && big.significand == small.significand)
        return extended::Zero(false);
    const bool bigWins = distance > 0 || big.significand > small.significand;
    const Unpacked& winner = bigWins ? big : small;
    Wide difference = bigWins ? high - aligned : aligned - high;
    // The true difference lies strictly between difference - 1 and difference.
    if (lost)
        --difference;
    return Round(winner.negative, exponent, difference, lost);
}

// The order of the tests matters: NaN wins over infinity, infinity over zero, and AddFinite gets
// finite nonzero operands, as it requires.
SoftExtended Add(const Unpacked& a, const Unpacked& b) {
    if (a.kind == Kind::NaN || b.kind == Kind::NaN)
        return extended::PropagateNan(a, b);
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        // Infinities of opposite sign have no defined sum; with equal signs either sign serves for
        // the result.
        if (a.kind == Kind::Infinity && b.kind == Kind::Infinity && a.negative != b.negative)
            return extended::kIndefinite;
        return extended::Infinity(a.kind == Kind::Infinity ? a.negative : b.negative);
    }
    // The sum of two zeros is -0 when both are negative and +0 otherwise.
    if (a.kind == Kind::Zero && b.kind == Kind::Zero)
        return extended::Zero(a.negative && b.negative);
    if (a.kind == Kind::Zero)
        return Round(b.negative, b.exponent, b.significand, false);
    if (b.kind == Kind::Zero)
        return Round(a.negative, a.exponent, a.significand, false);
    return AddFinite(a, b);
}

} // namespace

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return Add(Unpack(a), Unpack(b));
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    // A NaN keeps its unpacked sign, so propagation sees the operand unchanged. For zeros the flip
    // gives 0 - 0 = 0 + (-0) = +0.
    Unpacked negated = Unpack(b);
    if (negated.kind != Kind::NaN)
        negated.negative = !negated.negative;
    return Add(Unpack(a), negated);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::NaN || y.kind == Kind::NaN)
        return extended::PropagateNan(x, y);
    if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
        // Infinity times zero is undefined, so this test must come before the infinite result.
        if (x.kind == Kind::Zero || y.kind == Kind::Zero)
            return extended::kIndefinite;
        return extended::Infinity(negative);
    }
    if (x.kind == Kind::Zero || y.kind == Kind::Zero)
        return extended::Zero(negative);
    // The product of two 64-bit significands fits in 128 bits, so nothing is lost before Round and
    // sticky is false.
    return Round(negative, x.exponent + y.exponent, extended::Product(x.significand, y.significand),
                 false);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::NaN || y.kind == Kind::NaN)
        return extended::PropagateNan(x, y);
    if (x.kind == Kind::Infinity)
        return y.kind == Kind::Infinity ? extended::kIndefinite : extended::Infinity(negative);
    if (y.kind == Kind::Infinity)
        return extended::Zero(negative);
    // Infinite operands are already settled here, so a zero divisor gives a signed infinity for a
    // finite nonzero dividend and the indefinite value for 0 / 0.
    if (y.kind == Kind::Zero)
        return x.kind == Kind::Zero ? extended::kIndefinite : extended::Infinity(negative);
    if (x.kind == Kind::Zero)
        return extended::Zero(negative);
    // Both significands have their top bit set, so the quotient x 2^64 / y has 64 or 65 bits:
    // its top bit (x >= y), then 64 bits; two more bits from the remainder leave room for
    // rounding.
    const std::uint64_t divisor = y.significand;
    // Taking the quotient's leading 1 out first leaves a high word below the divisor, so that the
    // remaining quotient fits in 64 bits.
    const bool top = x.significand >= divisor;
    const extended::WordQuotient word =
        extended::DivideNormalised(top ? x.significand - divisor : x.significand, 0, divisor);
    // The two bits after: 4 remainder / divisor, below 4, by subtraction.
    std::uint64_t restHigh = word.remainder >> 62;
    // The two bits this shift drops were saved in restHigh; together they hold 4 x remainder.
    std::uint64_t rest = word.remainder << 2;
    std::uint64_t bits = 0;
    while (restHigh != 0 || rest >= divisor) {
        // The borrow is tested before rest changes, because rest may wrap modulo 2^64. For 1 / 1.5
        // the remainder is 2^63 and the divisor 3 x 2^62: 2^65 allows two subtractions, so bits is
        // 2 and rest ends at 2^63, which sets sticky.
        restHigh -= rest < divisor ? 1 : 0;
        rest -= divisor;
        ++bits;
    }
    // The quotient is scaled by 2^66, 64 bits from the division and two from the loop, which the
    // exponent below takes back.
    const Wide quotient = (Wide{top} << 66) | (Wide{word.quotient} << 2) | bits;
    return Round(negative, x.exponent - y.exponent - 66, quotient, rest != 0);
}

std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) {
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    if (x.kind == Kind::NaN || y.kind == Kind::NaN)
        return std::partial_ordering::unordered;
    if (x.kind == Kind::Zero && y.kind == Kind::Zero)
        return std::partial_ordering::equivalent;
    // Sign, then class (zero < finite < infinity), then exponent, then significand; reversed
    // for negative values.
    const auto rank = [](const Unpacked& u) {
        return u.kind == Kind::Zero ? 0 : u.kind == Kind::Finite ? 1 : 2;
    };
    const auto sign = [](const Unpacked& u) {
        return u.kind == Kind::Zero ? 0 : u.negative ? -1 : 1;
    };
    // A zero counts as sign 0, so it falls between negative and positive values whatever its own
    // sign bit is.
    if (sign(x) != sign(y))
        return sign(x) < sign(y) ? std::partial_ordering::less : std::partial_ordering::greater;
    // Compared with the named orderings: the C++ library of emscripten has no std::is_eq.
    std::partial_ordering magnitude = rank(x) <=> rank(y);
    // Exponent and significand are compared for finite values alone; two infinities of the same
    // sign stay equivalent. The exponent can decide first because normalised significands differ
    // by less than a factor of two.
    if (magnitude == std::partial_ordering::equivalent && rank(x) == 1) {
        magnitude = x.exponent <=> y.exponent;
        if (magnitude == std::partial_ordering::equivalent)
            magnitude = x.significand <=> y.significand;
    }
    if (sign(x) > 0 || magnitude == std::partial_ordering::equivalent)
        return magnitude;
    return magnitude == std::partial_ordering::less ? std::partial_ordering::greater
                                                    : std::partial_ordering::less;
}

bool IsNan(const SoftExtended& x) {
    return Unpack(x).kind == Kind::NaN;
}

bool IsInf(const SoftExtended& x) {
    return Unpack(x).kind == Kind::Infinity;
}

// Clears the sign bit in the stored fields, so the significand, a NaN's payload included, is kept
// without rounding.
SoftExtended Fabs(const SoftExtended& x) {
    return SoftExtended::FromBits(x.Significand(),
                                  static_cast<std::uint16_t>(x.SignExponent() & 0x7FFF));
}

// Rounds to nearest with ties to even. NaN, infinities and results out of range give the smallest
// int64, which is also the valid result for -2^63.
std::int64_t RoundToInt64(const SoftExtended& x) {
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    const Unpacked u = Unpack(x);
    if (u.kind == Kind::Zero)
        return 0;
    // With the top bit set, a positive exponent means a magnitude of at least 2^64.
    if (u.kind != Kind::Finite || u.exponent > 0)
        return kIndefinite;
    std::uint64_t magnitude = 0;
    // For exponents of -65 and below the magnitude is under 1/2, so it stays 0.
    if (u.exponent > -65) {
        // The integer part and 64 bits of fraction below it.
        const int shift = -u.exponent;
        // Shifts by 64 are avoided in both directions. For 2.5 the shift is 62, magnitude is 2 and
        // fraction is exactly half, so the even 2 stays; 3.5 goes up to 4.
        magnitude = shift == 64 ? 0 : u.significand >> shift;
        const std::uint64_t fraction = shift == 0 ? 0 : u.significand << (64 - shift);
        const std::uint64_t half = std::uint64_t{1} << 63;
        if (fraction > half || (fraction == half && (magnitude & 1) != 0))
            ++magnitude;
    }
    const std::uint64_t limit = std::uint64_t{1} << 63;
    // 2^63 fits only as a negative result.
    if (magnitude > limit || (magnitude == limit && !u.negative))
        return kIndefinite;
    // Negating in unsigned arithmetic lets -2^63 be formed without signed overflow.
    return u.negative ? static_cast<std::int64_t>(0 - magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

// Reads the significand from bytes 0 to 7 and the sign and exponent from bytes 8 and 9, least
// significant first. Shifts make this independent of the host's byte order; Bytes is the inverse.
SoftExtended SoftExtended::FromBytes(const std::array<std::uint8_t, 10>& bytes) {
    SoftExtended value;
    for (int i = 7; i >= 0; --i)
        value.significand_ = value.significand_ << 8 | bytes[i];
    value.signExponent_ = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    return value;
}

std::array<std::uint8_t, 10> SoftExtended::Bytes() const {
    std::array<std::uint8_t, 10> bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(significand_ >> (8 * i));
    bytes[8] = static_cast<std::uint8_t>(signExponent_);
    bytes[9] = static_cast<std::uint8_t>(signExponent_ >> 8);
    return bytes;
}

} // namespace kvantolab
