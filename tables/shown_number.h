#pragma once

#include <string>

namespace kvantolab {

// Numbers as the Messplatz's windows show them, of the double nearest the real: the texts that
// Qt's QString::number(value, 'f', decimals) and QString::number(value, 'g', digits) write (the
// decimal digits of the double's exact value rounded half away from zero; no sign for zero;
// "inf", "-inf", "nan").
// Standard C++, so that the desktop and the page show the same texts.

// With `decimals` digits after the point: "12.35", "-0.50".
std::string FixedText(double value, int decimals);

// With at most `digits` significant digits, trailing zeros dropped, in scientific form
// ("1.25e-05", "3e+07") where the decimal exponent is below -4 or at least `digits`.
std::string SignificantText(double value, int digits);

} // namespace kvantolab
