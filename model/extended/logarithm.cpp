#include "fast_path_counts.h"
#include "fast_paths.h"
#include "fixed_point.h"
#include "wide_evaluations.h"

namespace kvantolab {

using extended::Fixed;
using extended::Kind;
using extended::Wide;

namespace {

// sqrt(2) x 2^63, rounded down: significands above it are taken as halves of 2^64.
constexpr std::uint64_t kSqrtTwoSignificand = 0xB504F333F9DE6484;

// numerator / denominator to 256 bits, for numerator < denominator <= 2^65.
Fixed Quotient(Wide numerator, Wide denominator) {
    Fixed q;
    Wide remainder = numerator;
    for (int bit = 64 * extended::kFractionWords - 1; bit >= 0; --bit) {
        remainder <<= 1;
        if (remainder >= denominator) {
            remainder -= denominator;
            q.words[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    return q;
}

// 2 atanh(z) = 2 (z + z^3/3 + z^5/5 + ...) for 0 <= z < 0.18.
Fixed TwiceAtanh(const Fixed& z) {
    const Fixed square = z * z;
    Fixed power = z;
    Fixed sum = z;
    for (std::uint64_t n = 3; !power.IsZero(); n += 2) {
        power = power * square;
        sum = sum + power / n;
    }
    return sum * 2;
}

struct SignedFixed {
    bool negative = false;
    Fixed magnitude;
};

// ln x for a finite x > 0: x = m 2^n with sqrt(1/2) < m <= sqrt(2), and
// ln m = 2 atanh((m - 1) / (m + 1)).
SignedFixed NaturalLogarithm(const extended::Unpacked& u) {
    const bool half = u.significand > kSqrtTwoSignificand;
    const Wide one = Wide{1} << (half ? 64 : 63);
    const Wide m = u.significand;
    const bool mBelowOne = m < one;
    const Fixed atanhPart = TwiceAtanh(Quotient(mBelowOne ? one - m : m - one, m + one));
    const int n = u.exponent + (half ? 64 : 63);
    const Fixed exponentPart =
        Fixed::FromFraction(0, extended::kLogTwo) * static_cast<std::uint64_t>(n < 0 ? -n : n);
    const bool exponentNegative = n < 0;
    if (exponentNegative == mBelowOne || n == 0)
        return {mBelowOne, exponentPart + atanhPart};
    if (atanhPart < exponentPart)
        return {exponentNegative, exponentPart - atanhPart};
    return {mBelowOne, atanhPart - exponentPart};
}

// The result of ln or log10 for the operands that have no finite nonzero logarithm, or nothing.
bool Special(const extended::Unpacked& u, const SoftExtended& x, SoftExtended& result) {
    if (u.kind == Kind::NaN) {
        result = u.nan;
    } else if (u.kind == Kind::Zero) {
        result = extended::Infinity(true);
    } else if (u.negative) {
        // glibc answers a negative argument with the positive quiet NaN.
        result = SoftExtended::FromBits(0xC000'0000'0000'0000, 0x7FFF);
    } else if (u.kind == Kind::Infinity) {
        result = x;
    } else {
        return false;
    }
    return true;
}

// ln x, or a multiple of it, rounded to the format: `scale` takes the exact |ln x| (nonzero)
// to the magnitude that is rounded.
template <typename Scale> SoftExtended RoundedLogarithm(const extended::Unpacked& u, Scale scale) {
    const SignedFixed value = NaturalLogarithm(u);
    if (value.magnitude.IsZero())
        return extended::Zero(false);
    return extended::RoundFixed(value.negative, scale(value.magnitude));
}

SoftExtended Logarithm(const SoftExtended& x, bool decimal) {
    const extended::Unpacked u = extended::Unpack(x);
    SoftExtended result;
    if (Special(u, x, result))
        return result;
    extended::FastPathCounts& counts = extended::ThreadFastPathCounts();
    extended::FastPathCount& count = decimal ? counts.decimalLogarithm : counts.logarithm;
    ++count.evaluations;
    if (const auto fast = extended::FastLogarithm(u, decimal))
        return *fast;
    ++count.fallbacks;
    return extended::LogarithmIn256Bits(u, decimal);
}

} // namespace

namespace extended {

SoftExtended LogarithmIn256Bits(const Unpacked& u, bool decimal) {
    if (!decimal)
        return RoundedLogarithm(u, [](const Fixed& magnitude) { return magnitude; });
    return RoundedLogarithm(u, [](const Fixed& magnitude) {
        return magnitude * Fixed::FromFraction(0, kInverseLogTen);
    });
}

} // namespace extended

SoftExtended Log(const SoftExtended& x) {
    return Logarithm(x, false);
}

SoftExtended Log10(const SoftExtended& x) {
    return Logarithm(x, true);
}

} // namespace kvantolab
