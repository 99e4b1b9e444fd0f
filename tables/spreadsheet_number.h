#pragma once

#include "model/real.h"

#include <string>

namespace kvantolab {

inline constexpr int kSpreadsheetDigits = 10;

// The value as a spreadsheet with German settings reads a number: at most 10 significant
// digits (rounded half to even, trailing zeros dropped), a decimal comma, and an exponent
// "E-05" only below 0,0001 and from 10 000 000 000 on. Zero is "0" whatever its sign. Values
// that are not finite keep the exact table's words "inf", "-inf" and "nan": no spreadsheet
// has a number for them. The text is the same whatever the locale; `decimal` '.' gives the
// form of the formats that read numbers without a locale (SYLK).
std::string SpreadsheetNumberText(Real value, char decimal = ',');

} // namespace kvantolab
