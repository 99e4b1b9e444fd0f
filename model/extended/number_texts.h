#pragma once

// The number texts of the exact and the spreadsheet tables for SoftExtended: the same
// characters that std::to_chars writes for an x87 long double, made from the value's exact
// decimal expansion and rounded once, ties to even.

#include "soft_extended.h"

#include <string>

namespace kvantolab {

// std::to_chars(..., x, std::chars_format::scientific, digits - 1): `digits` significant
// digits, "-1.25000e+03", "inf", "-nan".
std::string ScientificText(const SoftExtended& x, int digits);

// std::to_chars(..., x, std::chars_format::general, digits) for a finite x: printf's "%.*g",
// trailing zeros of the fraction and a bare point dropped ("0.001234567891", "1.5e+20").
std::string GeneralText(const SoftExtended& x, int digits);

// The exponent of a scientific number text: "e", its sign and at least two digits ("e+05",
// "e-12", "e+123").
std::string ScientificExponent(int exponent);

} // namespace kvantolab
