#pragma once

#include "real.h"

#include <string>

namespace kvantolab {

// A number-text pattern: "%w.pf" (fixed, p decimals) or "%w.pe" (exponent form, p significant
// digits), right-aligned in w characters.
struct NumberPattern {
    int width;
    int precision;
    bool exponent;
};

inline constexpr NumberPattern kPattern6_3{6, 3, false};
inline constexpr NumberPattern kPattern7_3{7, 3, false};
inline constexpr NumberPattern kPattern8_3{8, 3, false};
inline constexpr NumberPattern kPattern8_4{8, 4, false};
inline constexpr NumberPattern kPattern9_3{9, 3, false};
inline constexpr NumberPattern kPattern9_4{9, 4, false};
inline constexpr NumberPattern kPattern8_5e{8, 5, true};

// The text of a value in a pattern. The magnitude is first rounded to 18 significant decimal
// digits (to nearest, ties to even); that digit string is then cut to the digits wanted, a
// first cut-off digit of 5 or more rounding up. The point is always the decimal separator,
// whatever the locale; a minus sign only when a non-zero digit is shown; "INF", "-INF", "NAN"
// for values that are not finite.
std::string FormatNumber(Real value, NumberPattern pattern);

// The 18 significant digits of |value| (finite) and the decimal exponent of the first one:
// |value| ~ 0.d1 d2 ... d18 x 10^(exponent + 1). Zero gives 18 zeros and exponent 0.
struct DecimalDigits {
    char digits[18];
    int exponent;
};
DecimalDigits EighteenDigits(Real value);

} // namespace kvantolab
