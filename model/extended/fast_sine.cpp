#include "decided_rounding.h"
#include "fast_fixed_point.h"
#include "fast_paths.h"
#include "turns.h"

#include <array>

// The sine in 128-bit words. x is reduced to 256 bits of its turns, T = frac(x / (2 pi)); the
// quarter turns 4T = n + v (n whole, 0 <= v < 1) give phi = v or v - 1 quarter turns, |phi| <= 1/2
// of a quarter turn, and sin x = +-sin(|phi| pi/2) or +-cos(|phi| pi/2) by the quadrant n. With
// w = |phi| = m 2^-k (1/2 <= m < 1, k >= 1) the angle is a = P 2^-e, P = m pi/4, e = k - 1, so
// that it keeps its relative precision however close x lies to a multiple of pi/2.
//
// Error bound, with u = 2^-127 (one unit of Q1.127). Every product below is formed from three
// of its four partial products (ProductHighShort) or, with a one-word factor, from the other
// factor's high word: it lies below the exact product by less than 2 units of its last place.
// - T lies below the exact fraction by less than 2^-256 (the window of 1/(2 pi) ends there) plus
//   2^-256 (the product's lowest word is dropped): 4T is off by less than 2^-253, and so is w.
//   The fast path takes only 2^-126 < w < 1/2 (1 <= k <= 125), so that m = w 2^k is off by less
//   than 2^125 2^-253 = 2^-128, plus 2^-128 for its truncation to 128 bits: relatively by 2^-126.
//   (An extended real lies much farther from a multiple of pi/2 than 2^-126 quarter turns.)
// - pi/4 is truncated to 128 bits (relatively 2^-127.6), the product P by less than 2^-127 on
//   P >= pi/8 (relatively 2^-125.6). So the angle has a relative error d < 2^-124.6.
// - sin(a (1 + d)) = sin(a) (1 + d') with |d'| <= |d| a cot(a) (1 + d) < 2^-124.5 (= 5.7 u);
//   |cos(a (1 + d)) - cos(a)| <= |d| a sin(a) + (a d)^2 < 0.56 |d| < 2^-125.4 (= 3.1 u).
// - q = a^2 in Q0.128 (the product, then the shift by 2e, each truncated) lies below the square of
//   the computed a by less than 2 units of 2^-128 = u. Horner's rule s_j = c_j - q s_j+1 over the
//   16 coefficients c_j = 1/(2j + t)! (t = 0 for the cosine, 1 for sin(a)/a), each truncated
//   (below u), adds at each step below u (the coefficient) + 2 u (the product) + s_j+1 u (q's
//   error; s_j+1 <= 1) to q times the error before: with q <= (pi/4)^2 < 0.617 the sum stays
//   below 4 u / (1 - 0.617) < 10.5 u. The series alternates with falling terms: stopping after
//   q^15/(30 + t)! leaves less than (pi/4)^32 / 32! < 2^-128.7 < u/2. So the series is off by
//   less than 11 u; each partial sum lies in [0, c_j], and the unsigned arithmetic never wraps.
// - The cosine is its series: off by less than 3.1 u + 11 u < 15 u. The sine is P times the
//   series (2 units): sin(a)/a >= 0.9 makes the series' error relatively below 12.3 u, and
//   P (sin a)/a >= 0.35 makes the product's relatively below 5.8 u; with d' the relative error
//   is below 23.8 u, that is below 18.8 units of the result (below 0.79).
// So the result lies within kBound units of the exact value.
namespace kvantolab::extended {

namespace {

// The bound above (19 units), with a margin.
constexpr Wide kBound = 32;

constexpr int kTerms = 16;
constexpr std::size_t kFactorials = 32; // 2 kTerms

// floor(2^127 / n!): 1/n! in Q1.127, for n = 0 ... 2 kTerms - 1 (31! < 2^113).
constexpr std::array<Wide, kFactorials> InverseFactorials() {
    std::array<Wide, kFactorials> table{};
    Wide factorial = 1;
    for (std::size_t n = 0; n < kFactorials; ++n) {
        if (n > 0)
            factorial *= n;
        table[n] = (Wide{1} << 127) / factorial;
    }
    return table;
}
constexpr std::array<Wide, kFactorials> kInverseFactorials = InverseFactorials();

// 1/t! - q/(t+2)! + q^2/(t+4)! - ... + q^15/(t+30)! in Q1.127 by Horner's rule, for q in Q0.128:
// cos(a) for t = 0 and sin(a)/a for t = 1, with q = a^2.
Wide EvenSeries(Wide q, int t) {
    Wide sum = kInverseFactorials[2 * (kTerms - 1) + t];
    // While the partial sum s_j lies below its coefficient 1/(2j + t)! < 2^-63 (2j + t >= 21), it
    // has one word, and q's high word makes the product (q's low word adds less than a unit).
    const auto qHigh = static_cast<std::uint64_t>(q >> 64);
    int j = kTerms - 1;
    for (; 2 * j + t >= 21; --j) {
        const Wide product = Product(qHigh, static_cast<std::uint64_t>(sum));
        sum = kInverseFactorials[2 * j - 2 + t] - (product >> 64);
    }
    for (; j-- > 0;)
        sum = kInverseFactorials[2 * j + t] - ProductHighShort(q, sum);
    return sum;
}

// pi/4 in Q0.128, truncated: half of pi/2.
Wide QuarterPi() {
    return (Wide{1} << 127) | LeadingFraction(kHalfPiFraction) >> 1;
}

// A fraction of 256 bits, most significant word first.
using Fraction256 = std::array<std::uint64_t, 4>;

// 2^256 - f, for 0 < f < 2^256.
Fraction256 Complement(const Fraction256& f) {
    Fraction256 result{~f[0], ~f[1], ~f[2], ~f[3]};
    // + 1, carried up from the lowest word.
    for (int i = 3; i >= 0 && ++result[i] == 0; --i) {
    }
    return result;
}

// The 128 bits of f from bit `shift` on (counted from the top), for 0 <= shift < 128.
Wide Bits128(const Fraction256& f, int shift) {
    const int word = shift / 64;
    const int bit = shift % 64;
    if (bit == 0)
        return Wide{f[word]} << 64 | f[word + 1];
    const auto at = [&](int i) { return f[i] << bit | f[i + 1] >> (64 - bit); };
    return Wide{at(word)} << 64 | at(word + 1);
}

// The number of leading zero bits of a nonzero f.
int LeadingZeros(const Fraction256& f) {
    int zeros = 0;
    for (const std::uint64_t word : f) {
        if (word != 0)
            return zeros + std::countl_zero(word);
        zeros += 64;
    }
    return zeros;
}

} // namespace

std::optional<SoftExtended> FastSine(bool negative, std::uint64_t significand, int exponent,
                                     unsigned quarterTurns) {
    std::array<std::uint64_t, 4> turns{}; // least significant word first
    TurnsFraction(significand, exponent, 5, turns);
    // Whole quarter turns added to the argument move it on by quadrants, exactly.
    unsigned quadrant = (static_cast<unsigned>(turns[3] >> 62) + quarterTurns) % 4;
    // v = frac(4T), most significant word first.
    Fraction256 w{turns[3] << 2 | turns[2] >> 62, turns[2] << 2 | turns[1] >> 62,
                  turns[1] << 2 | turns[0] >> 62, turns[0] << 2};
    bool phiNegative = false;
    if ((w[0] >> 63) != 0) {
        w = Complement(w);
        quadrant = (quadrant + 1) % 4;
        phiNegative = true;
    }
    // The leading zeros of w: k, with w = 1/2 (k = 0) left to the 256-bit evaluation.
    const int k = LeadingZeros(w);
    if (k == 0 || k > 125)
        return std::nullopt;
    const Wide m = Bits128(w, k);
    const int e = k - 1;
    const Wide p = ProductHighShort(m, QuarterPi());
    const Wide q = ShiftDown(ProductHighShort(p, p), 2 * e);

    // sin(n pi/2 + phi) for the quadrant n: sin phi, cos phi, -sin phi, -cos phi.
    const bool cosine = quadrant % 2 == 1;
    const bool resultNegative = ((quadrant >= 2) != (!cosine && phiNegative)) != negative;
    const Wide value = cosine ? EvenSeries(q, 0) : ProductHighShort(p, EvenSeries(q, 1));
    const int scale = cosine ? -127 : -127 - e;
    return RoundedWhenDecided(resultNegative, scale, value - kBound, value + kBound);
}

} // namespace kvantolab::extended
