#include "decided_rounding.h"
#include "fast_fixed_point.h"
#include "fast_paths.h"

#include <array>

// ln x and lg x in 128-bit words. x = m 2^n with sqrt(1/2) < m < sqrt(2), and
// ln m = 2 atanh(z) = 2 z (1 + z^2/3 + z^4/5 + ...), z = (m - 1)/(m + 1), |z| < 0.1716. z is
// taken as Z 2^-s with 1/2 <= Z < 1 (s >= 2), so that ln m keeps its relative precision next to
// m = 1; V = Z S(z^2) in Q1.127, S the bracket, gives ln m = V 2^(1 - s). For n = 0 the result is
// V (times 1/ln 10 for lg) scaled; otherwise |ln x| = |n| ln 2 +- |ln m| >= ln 2 - 0.35 holds no
// cancellation, and it is formed in units of 2^-112 (|ln x| < 2^14).
//
// Error bound, with u = 2^-127 (one unit of Q1.127):
// - Z is the quotient truncated to 128 bits: below it by less than 2^-128, relatively u. Then
//   atanh of the computed z is relatively off by at most u z / ((1 - z^2) atanh z) < 1.04 u.
// - q = z^2 in Q0.128 is truncated once (below u/2). Horner's rule s_j = c_j + q s_j+1 with the
//   truncated c_j = 1/(2j + 1) (below u) adds at each step below u + u (the truncated product)
//   + s_j+1 u/2 (q's error, s_j+1 < 1.02) to q times the error before: with q < 0.02944 the sum
//   stays below 2.51 u / (1 - q) < 2.6 u. The terms that are left out (all positive) sum to
//   less than q^(J+1) / (2J + 3) / (1 - q) for J + 1 terms: with 24 terms (s = 2) below 0.65 u,
//   with ceil(64/s) terms (s >= 3, q < 2^-2s) below u/5. So S >= 1 is off by less than 3.3 u.
// - V = Z S truncated (below u, V >= 1/2: relatively 2 u): V is relatively off by less than
//   1.04 u + 3.3 u + 2 u < 6.4 u, below 6.5 units of V.
// - n = 0, ln: within 6.5 units of V. lg: W = V / ln 10, with 1/ln 10 truncated to 128 bits
//   (relatively 1.2 u) and the product truncated (below a unit of W >= 0.217: relatively 4.7 u):
//   relatively below 12.3 u, that is below 5.4 units of W (W < 0.44).
// - n != 0, in units of 2^-112: |n| ln 2 with ln 2 truncated to 128 bits is off by less than
//   |n| 2^-16 + 1 (|n| <= 16446, the shift truncates); |ln m| by less than 6.5 units of V scaled
//   by 2^(-14 - s) plus 1 (the shift truncates). So ln x is off by less than 2.26 units. lg x, the
//   product with 1/ln 10 truncated: 0.4343 x 2.26 + |ln x| 2^-16 (below 0.18) + 1 < 2.2 units.
// The bounds used, kSmallBound and kLargeBound, leave a margin.
namespace kvantolab::extended {

namespace {

constexpr Wide kSmallBound = 8; // units of V or W
constexpr Wide kLargeBound = 4; // units of 2^-112

// sqrt(2) x 2^63, rounded down: significands above it are taken as halves of 2^64.
constexpr std::uint64_t kSqrtTwoSignificand = 0xB504F333F9DE6484;

constexpr int kMostTerms = 24;

// floor(2^127 / (2j + 1)): 1/(2j + 1) in Q1.127.
constexpr std::array<Wide, kMostTerms> InverseOddNumbers() {
    std::array<Wide, kMostTerms> table{};
    for (std::size_t j = 0; j < table.size(); ++j)
        table[j] = (Wide{1} << 127) / (2 * j + 1);
    return table;
}
constexpr std::array<Wide, kMostTerms> kInverseOdd = InverseOddNumbers();

// floor(a 2^128 / d) for d/2 <= a < d < 2^65: 128 bits of the quotient, in three steps that keep
// the remainder's shift below 2^128.
Wide QuotientFraction(Wide a, Wide d) {
    Wide quotient = 0;
    Wide remainder = a;
    for (const int bits : {62, 62, 4}) {
        remainder <<= bits;
        quotient = quotient << bits | remainder / d;
        remainder %= d;
    }
    return quotient;
}

// 1 + q/3 + q^2/5 + ... in Q1.127 by Horner's rule, with `terms` terms, for q in Q0.128.
Wide OddInverseSeries(Wide q, int terms) {
    Wide sum = kInverseOdd[terms - 1];
    for (int j = terms - 1; j-- > 0;)
        sum = kInverseOdd[j] + ProductHigh(q, sum);
    return sum;
}

struct MantissaLogarithm {
    Wide value = 0; // V: |ln m| = V 2^(1 - s) in Q1.127, 0 for m = 1
    int s = 0;
};

// |ln m| from |m - 1| (difference) and m + 1 (sum), both in the same units.
MantissaLogarithm LogarithmOfMantissa(Wide difference, Wide sum) {
    if (difference == 0)
        return {};
    // s with difference 2^s in [sum/2, sum).
    int s = LeadingZeros(difference) - LeadingZeros(sum);
    if ((difference << s) >= sum)
        --s;
    const Wide z = QuotientFraction(difference << s, sum);
    const Wide q = ShiftDown(ProductHigh(z, z), 2 * s);
    const int terms = s <= 2 ? kMostTerms : (64 + s - 1) / s;
    return {ProductHigh(z, OddInverseSeries(q, terms)), s};
}

Wide InverseLogTen() {
    return LeadingFraction(kInverseLogTen);
}

// |n| ln 2 in units of 2^-112, truncated.
Wide ExponentLogarithm(std::uint64_t magnitude) {
    const Wide logTwo = LeadingFraction(kLogTwo);
    const Wide high = Wide{static_cast<std::uint64_t>(logTwo >> 64)} * magnitude;
    const Wide low = Wide{static_cast<std::uint64_t>(logTwo)} * magnitude;
    return (high << 48) + (low >> 16);
}

} // namespace

std::optional<SoftExtended> FastLogarithm(const Unpacked& x, bool decimal) {
    const bool half = x.significand > kSqrtTwoSignificand;
    const Wide one = Wide{1} << (half ? 64 : 63);
    const Wide m = x.significand;
    const bool mBelowOne = m < one;
    const MantissaLogarithm lnM = LogarithmOfMantissa(mBelowOne ? one - m : m - one, m + one);
    const int n = x.exponent + (half ? 64 : 63);
    if (n == 0) {
        if (lnM.value == 0)
            return Zero(false);
        const Wide v = decimal ? ProductHigh(InverseLogTen(), lnM.value) : lnM.value;
        return RoundedWhenDecided(mBelowOne, 1 - lnM.s - 127, v - kSmallBound, v + kSmallBound);
    }
    const bool negative = n < 0;
    const Wide exponentPart = ExponentLogarithm(static_cast<std::uint64_t>(negative ? -n : n));
    const Wide mantissaPart = ShiftDown(lnM.value, lnM.s + 14);
    const Wide ln =
        mBelowOne == negative ? exponentPart + mantissaPart : exponentPart - mantissaPart;
    const Wide value = decimal ? ProductHigh(ln, InverseLogTen()) : ln;
    return RoundedWhenDecided(negative, -112, value - kLargeBound, value + kLargeBound);
}

} // namespace kvantolab::extended
