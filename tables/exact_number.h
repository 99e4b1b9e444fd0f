#pragma once

#include "model/real.h"

#include <string>

namespace kvantolab {

// The value in scientific notation with 21 significant digits and the point as separator,
// whatever the locale: enough for strtold to give back the same extended real bit for bit.
// "inf", "-inf" and "nan" for values that are not finite.
std::string ExactNumberText(Real value);

// The value in scientific notation with `digits` significant digits (1 ... 40), the point as
// separator: "-1.2500e+03".
std::string ScientificNumberText(Real value, int digits);

} // namespace kvantolab
