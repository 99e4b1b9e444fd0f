#include "fast_path_counts.h"
#include "fast_paths.h"
#include "fixed_point.h"
#include "turns.h"
#include "wide_evaluations.h"

#include <span>

namespace kvantolab {

using extended::Fixed;
using extended::Kind;
using extended::Wide;

namespace {

// The fraction of significand x 2^exponent / (2 pi), to 256 bits: a 384-bit window of 1/(2 pi)
// leaves an error below 2^-255.
Fixed Turns(std::uint64_t significand, int exponent) {
    Fixed fraction;
    extended::TurnsFraction(significand, exponent, 6,
                            std::span(fraction.words).first<extended::kFractionWords>());
    return fraction;
}

// 1/n! for n = 0 ... 57, computed once.
constexpr std::size_t kTerms = 28; // (pi/4)^56 / 56! is below 2^-260
const std::array<Fixed, 2 * kTerms + 2>& InverseFactorials() {
    static const std::array<Fixed, 2 * kTerms + 2> table = [] {
        std::array<Fixed, 2 * kTerms + 2> t{};
        t[0] = Fixed::Integer(1);
        for (std::size_t n = 1; n < t.size(); ++n)
            t[n] = t[n - 1] / n;
        return t;
    }();
    return table;
}

// 1/s! - q/(s+2)! + q^2/(s+4)! - ..., by Horner's rule, for 0 <= q <= (pi/4)^2 and s = 0 or 1:
// cos(phi) for s = 0, sin(phi)/phi for s = 1 with q = phi^2. Every partial sum lies between 0 and
// its leading coefficient, so the unsigned arithmetic never wraps.
Fixed EvenSeries(const Fixed& q, std::size_t s) {
    const auto& inverse = InverseFactorials();
    Fixed sum = inverse[2 * kTerms + s];
    for (std::size_t k = kTerms; k-- > 0;)
        sum = inverse[2 * k + s] - q * sum;
    return sum;
}

// sin(phi) or cos(phi) for 0 <= phi <= pi/4.
Fixed Series(const Fixed& phi, bool cosine) {
    const Fixed square = phi * phi;
    return cosine ? EvenSeries(square, 0) : phi * EvenSeries(square, 1);
}

// sin(x) for 2^-33 <= |x| < 1/2: x (1 - x^2/3! + x^4/5! - ...), the bracket in fixed point.
SoftExtended SmallSine(bool negative, std::uint64_t significand, int exponent) {
    const Fixed sum =
        EvenSeries(Fixed::FromScaled(Wide{significand} * significand, 2 * exponent), 1);
    // significand x sum.
    std::array<std::uint64_t, Fixed::kWords + 1> product{};
    Wide carry = 0;
    for (int i = 0; i < Fixed::kWords; ++i) {
        carry += Wide{sum.words[i]} * significand;
        product[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    product[Fixed::kWords] = static_cast<std::uint64_t>(carry);
    Fixed high;
    for (int i = 0; i < Fixed::kWords; ++i)
        high.words[i] = product[i + 1];
    // The lowest word is dropped: the sum is not exact anyway, and sin x is never a tie.
    return extended::RoundFixed(negative, high, exponent + 64);
}

} // namespace

namespace extended {

SoftExtended SineIn256Bits(const Unpacked& u) {
    return SineIn256Bits(u, 0);
}

SoftExtended SineIn256Bits(const Unpacked& u, unsigned quarterTurns) {
    if (u.exponent < -1 - 63 && quarterTurns % 2 == 0)
        return SmallSine(u.negative, u.significand, u.exponent);

    // x = (k + v) quarter turns with 0 <= v < 1; phi = v or v - 1 quarter turns, |phi| <= 1/8.
    const Fixed turns = Turns(u.significand, u.exponent);
    const std::uint64_t top = turns.words[kFractionWords - 1];
    unsigned quadrant = (static_cast<unsigned>(top >> 62) + quarterTurns) % 4;
    Fixed v = turns * 4;
    v.words[kFractionWords] = 0;
    bool phiNegative = false;
    if ((v.words[kFractionWords - 1] >> 63) != 0) {
        v = Fixed::Integer(1) - v;
        quadrant = (quadrant + 1) % 4;
        phiNegative = true;
    }
    const Fixed phi = v * Fixed::FromFraction(1, kHalfPiFraction);
    // sin(k pi/2 + phi): sin phi, cos phi, -sin phi, -cos phi.
    const bool cosine = quadrant % 2 == 1;
    const bool negative = (quadrant >= 2) != (!cosine && phiNegative);
    return RoundFixed(negative != u.negative, Series(phi, cosine));
}

} // namespace extended

SoftExtended Sin(const SoftExtended& x) {
    const extended::Unpacked u = extended::Unpack(x);
    if (u.kind == Kind::NaN)
        return u.nan;
    if (u.kind == Kind::Infinity)
        return extended::kIndefinite;
    if (u.kind == Kind::Zero)
        return x;
    // Below 2^-33, x^3/6 is less than a quarter unit of x's last place: sin x rounds to x.
    if (u.exponent < -33 - 63)
        return extended::Round(u.negative, u.exponent, u.significand, false);
    extended::FastPathCount& count = extended::ThreadFastPathCounts().sine;
    ++count.evaluations;
    if (const auto fast = extended::FastSine(u.negative, u.significand, u.exponent))
        return *fast;
    ++count.fallbacks;
    return extended::SineIn256Bits(u);
}

SoftExtended Cos(const SoftExtended& x) {
    extended::Unpacked u = extended::Unpack(x);
    if (u.kind == Kind::NaN)
        return u.nan;
    if (u.kind == Kind::Infinity)
        return extended::kIndefinite;
    // Below 2^-33, 1 - x^2/2 lies above 1 - 2^-67, within a quarter unit of the last place below
    // 1: cos x rounds to 1.
    if (u.kind == Kind::Zero || u.exponent < -33 - 63)
        return SoftExtended(1);
    // cos x = cos |x| = sin(|x| + pi/2): one quarter turn more.
    u.negative = false;
    extended::FastPathCount& count = extended::ThreadFastPathCounts().sine;
    ++count.evaluations;
    if (const auto fast = extended::FastSine(false, u.significand, u.exponent, 1))
        return *fast;
    ++count.fallbacks;
    return extended::SineIn256Bits(u, 1);
}

} // namespace kvantolab
