#pragma once

// An exact reference for the number texts of the program, written apart from the model and
// built on MPFR and GMP (used only by the fuzz targets and tests, never by the program).
//
// The rule it implements: the magnitude, an x87 extended real, is rounded to 18 significant
// decimal digits (to nearest, ties to even: mpfr_get_str with 18 digits from a 64-bit source);
// that digit string, read as an integer N, is then cut to the digits wanted by integer
// arithmetic, round_half_up(N x 10^shift), which is the same as "the first cut-off digit of 5
// or more rounds the kept digits up, carrying". A minus sign is written only when a kept digit
// is not zero, the text is right-aligned by leading blanks, and values that are not finite read
// "INF", "-INF" or "NAN".

#include <string>

namespace kvantolab::reference {

// How the 80 bits of an extended real are read by the x87 unit.
enum class Encoding {
    Zero,
    Finite,         // normal or subnormal, non-zero
    PseudoDenormal, // exponent field 0 with the integer bit set: the unit reads it as the
                    // normal number with exponent field 1 and the same significand
    Infinite,
    NaN,
    Invalid, // unnormals, pseudo-infinities and pseudo-NaNs: invalid operands, which the unit
             // turns into the default NaN, so their text is "NAN"
};
Encoding ClassifyEncoding(long double value);

// The canonical encoding of the same number: a pseudo-denormal becomes the normal number it
// stands for; every other encoding is returned unchanged.
long double CanonicalEncoding(long double value);

// The 18 significant digits of |value| (value finite after CanonicalEncoding) and the decimal
// exponent E of the first one, |value| ~ d1.d2...d18 x 10^E; zero gives 18 zeros and E = 0.
struct EighteenDigitString {
    std::string digits;
    long exponent = 0;
};
EighteenDigitString ReferenceEighteenDigits(long double value);

// The number text of value with the pattern "%<width>.<precision>f" (exponentForm false:
// precision decimals) or "%<width>.<precision>e" (exponentForm true: precision significant
// digits, capital E, signed exponent of at least three digits). precision is at least 1.
std::string ReferenceNumberText(long double value, int width, int precision, bool exponentForm);

// The same for a finite value whose 18 digits are already known (from ReferenceEighteenDigits),
// so that one value can be written in many patterns without rounding it again.
std::string ReferenceNumberText(const EighteenDigitString& eighteen, bool negative, int width,
                                int precision, bool exponentForm);

} // namespace kvantolab::reference
