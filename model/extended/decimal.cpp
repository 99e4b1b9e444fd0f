/*
 * Converts extended reals to decimal text and back with exact big integers. A power of ten is
 * split into a power of five, multiplied or divided in BigInteger, and a power of two, which is a
 * shift or goes into the exponent. Whatever a division or shift cuts off is kept as an inexact
 * flag, so both directions round once, from the full value.
 */
#include "big_integer.h"
#include "number_texts.h"

#include <string>

namespace kvantolab {

using extended::BigInteger;
using extended::Kind;
using extended::Wide;

namespace {

constexpr std::uint64_t kTenToThe17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTenToThe18 = 1'000'000'000'000'000'000ULL;

// floor(2 x significand x 2^exponent x 10^power), and whether that floor is exact.
struct Scaled {
    // Doubled so that its lowest bit is the half needed for rounding; the digits are twice >> 1.
    Wide twice;
    bool inexact;
};

Scaled ScaleByPowerOfTen(std::uint64_t significand, int exponent, int power) {
    BigInteger n(significand);
    n.ShiftLeft(1);
    // 10^power = 5^power 2^power.
    int twos = exponent + power;
    bool inexact = false;
    if (power >= 0) {
        n.MultiplyByPowerOfFive(power);
    } else {
        // Scale up before dividing by 5^-power, so that only the last floor loses bits.
        if (twos > 0) {
            n.ShiftLeft(twos);
            twos = 0;
        }
        inexact = n.DivideByPowerOfFive(-power);
    }
    if (twos >= 0)
        n.ShiftLeft(twos);
    else
        inexact = n.ShiftRight(-twos) || inexact;
    return {n.Low128(), inexact};
}

// 10-base exponent of the leading digit, guessed from the binary exponent (within one).
int DecimalExponentGuess(int binaryExponent) {
    // 78913 / 2^18 is log10(2) to six digits.
    const long scaled = static_cast<long>(binaryExponent) * 78913;
    // Both branches round down: 2^10 gives 3, and 2^-1 gives -1, as 0.5 is 5e-1. For exponents of
    // this format the product stays near 1.3 billion at most, within a 32-bit long.
    return static_cast<int>(scaled >= 0 ? scaled >> 18 : -((-scaled + 262143) >> 18));
}

} // namespace

std::string ScientificText17(const SoftExtended& x) {
    const extended::Unpacked u = extended::Unpack(x);
    const std::string sign = x.SignBit() ? "-" : "";
    if (u.kind == Kind::NaN)
        return sign + "nan";
    if (u.kind == Kind::Infinity)
        return sign + "inf";
    if (u.kind == Kind::Zero)
        return sign + "0.00000000000000000e+00";
    // The 18 digits: D = x 10^(17 - k) rounded, with 10^17 <= D < 10^18.
    int k = DecimalExponentGuess(u.exponent + 63);
    Scaled scaled{};
    // Corrects the guess. For 1000 the binary exponent 9 gives k = 2, the digits come out as
    // 10^18, one too many, and k = 3 gives 10^17.
    for (;;) {
        scaled = ScaleByPowerOfTen(u.significand, u.exponent, 17 - k);
        const Wide digits = scaled.twice >> 1;
        if (digits >= kTenToThe18)
            ++k;
        else if (digits < kTenToThe17)
            --k;
        else
            break;
    }
    auto digits = static_cast<std::uint64_t>(scaled.twice >> 1);
    const bool half = (scaled.twice & 1) != 0;
    // Rounds to nearest, ties to even: above half when something was cut off below the half bit,
    // otherwise an exact tie that moves only an odd last digit.
    if (half && (scaled.inexact || (digits & 1) != 0))
        ++digits;
    // Rounding up eighteen nines gives a 19th digit, so the point moves by one.
    if (digits == kTenToThe18) {
        digits = kTenToThe17;
        ++k;
    }
    const std::string text = std::to_string(digits);
    return sign + text.substr(0, 1) + "." + text.substr(1) + ScientificExponent(k);
}

// Accepts an optional sign, digits with at most one point and an optional exponent. Text that is
// not used up completely, such as "1.2.3" or "1e", gives +0.
SoftExtended ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    BigInteger n;
    long decimalPlaces = 0;
    long digitCount = 0; // significant digits, after leading zeros
    bool point = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        anyDigit = true;
        if (point)
            ++decimalPlaces;
        // Leading zeros are not counted as digits but still count as decimal places: "0.0012"
        // gives n = 12, two digits and four places.
        if (digitCount > 0 || c != '0') {
            ++digitCount;
            n.MultiplySmall(10);
            n.AddSmall(static_cast<std::uint64_t>(c - '0'));
        }
    }
    long exponent = 0;
    if (anyDigit && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool exponentNegative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            ++j;
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
                if (exponent < 100'000'000)
                    exponent = exponent * 10 + (text[j] - '0');
            exponent = exponentNegative ? -exponent : exponent;
            i = j;
        }
    }
    if (!anyDigit || i != text.size())
        return extended::Zero(false);
    // Comes before the range tests, so that a zero with a huge exponent stays zero and keeps its
    // sign.
    if (n.IsZero())
        return extended::Zero(negative);
    // The value is n 10^d, between 10^(digitCount - 1 + d) and 10^(digitCount + d).
    const long d = exponent - decimalPlaces;
    // The format ends near 1.2e4932 and its smallest value is near 3.6e-4951, so both limits leave
    // a margin and only spare needless work with huge powers.
    if (digitCount + d > 4940)
        return extended::Infinity(negative);
    if (digitCount + d < -4960)
        return extended::Zero(negative);
    if (d >= 0) {
        n.MultiplyByPowerOfFive(static_cast<int>(d));
        // 10^d is 5^d here and 2^d in the exponent: "1.5e3" has n = 15 and d = 2, and 15 x 25 x
        // 2^2 = 1500.
        return n.Round(negative, static_cast<int>(d), false);
    }
    // n / 10^b = (n 2^s / 5^b) 2^(-s-b), with s such that the quotient has at least 130 bits.
    const int b = static_cast<int>(-d);
    const int fiveBits = (b * 2322 + 999) / 1000 + 1; // above log2(5^b)
    // For "0.1", n = 1, b = 1 and fiveBits = 4, so s = 133; 2^133 / 5 has 131 bits, and the
    // exponent -134 restores the scale.
    const int s = 130 + fiveBits - n.BitLength() > 0 ? 130 + fiveBits - n.BitLength() : 0;
    n.ShiftLeft(s);
    const bool inexact = n.DivideByPowerOfFive(b);
    return n.Round(negative, -s - b, inexact);
}

// Cuts the fraction off and writes no sign. Magnitudes below 1, NaN and infinity give "0".
std::string IntegerText(const SoftExtended& x) {
    const extended::Unpacked u = extended::Unpack(x);
    if (u.kind != Kind::Finite || u.exponent <= -64)
        return "0";
    BigInteger n(u.significand);
    if (u.exponent >= 0)
        n.ShiftLeft(u.exponent);
    else
        n.ShiftRight(-u.exponent);
    const std::string text = extended::DecimalText(n);
    return text.empty() ? "0" : text;
}

} // namespace kvantolab
