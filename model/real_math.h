#pragma once

#include "real.h"

#include <cstddef>
#include <cstdint>

#if KVANTOLAB_REAL_IS_SOFT
#include <algorithm>
#include <string>
#else
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

// The functions of the model's reals that are not operators: the C library's where Real is
// the native x87 long double, SoftExtended's own (correctly rounded) otherwise.
namespace kvantolab {

#if KVANTOLAB_REAL_IS_SOFT

// Sin, Cos, Sqrt, Log, Log10, Pow10, Fabs, IsNan, IsInf, SignBit, RoundToInt64, ParseDecimal
// and ToDouble are SoftExtended's.

// The real of a double's value (exact).
inline Real FromDouble(double d) {
    return SoftExtended::FromDouble(d);
}

// snprintf(text, size, "%.17Le", x).
inline void WriteScientific17(Real x, char* text, std::size_t size) {
    const std::string written = ScientificText17(x);
    const std::size_t length = std::min(written.size(), size - 1);
    std::copy_n(written.begin(), length, text);
    text[length] = '\0';
}

// The decimal digits of an integer x, written from first on; returns the end, as to_chars.
inline char* WriteIntegerDigits(Real x, char* first, char* last) {
    const std::string digits = IntegerText(x);
    const std::size_t room = static_cast<std::size_t>(last - first);
    return std::copy_n(digits.begin(), std::min(digits.size(), room), first);
}

#else

inline Real Sin(Real x) {
    return std::sin(x);
}
inline Real Cos(Real x) {
    return std::cos(x);
}
inline Real Sqrt(Real x) {
    return std::sqrt(x);
}
inline Real Log(Real x) {
    return std::log(x);
}
inline Real Log10(Real x) {
    return std::log10(x);
}
// 10^x.
inline Real Pow10(Real x) {
    return std::pow(10.0L, x);
}
// The double nearest to x (ties to even), and the real of a double's value (exact).
inline double ToDouble(Real x) {
    return static_cast<double>(x);
}
inline Real FromDouble(double d) {
    return d;
}
inline Real Fabs(Real x) {
    return std::fabs(x);
}
inline bool IsNan(Real x) {
    return std::isnan(x);
}
inline bool IsInf(Real x) {
    return std::isinf(x);
}
inline bool SignBit(Real x) {
    return std::signbit(x);
}
// The nearest integer, ties to even (the default rounding mode).
inline std::int64_t RoundToInt64(Real x) {
    return std::llrint(x);
}
inline void WriteScientific17(Real x, char* text, std::size_t size) {
    std::snprintf(text, size, "%.17Le", x);
}
inline char* WriteIntegerDigits(Real x, char* first, char* last) {
    return std::to_chars(first, last, x, std::chars_format::fixed, 0).ptr;
}
// The correctly rounded value of a decimal number text (glibc's strtold is exact).
inline Real ParseDecimal(const char* text) {
    return std::strtold(text, nullptr);
}

#endif

} // namespace kvantolab
