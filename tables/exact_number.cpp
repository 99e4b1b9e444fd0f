/*
 * Writes reals as scientific text that reads back exactly.
 */
#include "tables/exact_number.h"

#include "model/extended/number_texts.h"

#include <charconv>

namespace kvantolab {

namespace {

// 64 significand bits need 21 significant decimal digits to come back exactly.
constexpr int kDecimalsAfterFirstDigit = 20;

} // namespace

std::string ExactNumberText(Real value) {
    return ScientificNumberText(value, kDecimalsAfterFirstDigit + 1);
}

std::string ScientificNumberText(Real value, int digits) {
#if KVANTOLAB_REAL_IS_SOFT
    return ScientificText(value, digits);
#else
    char text[80];
    // The precision counts digits after the point, hence digits - 1. At 40 digits, sign, point and
    // an exponent like e-4932 make 48 characters, within the 80.
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    // to_chars writes no terminating zero.
    return std::string(text, result.ptr);
#endif
}

} // namespace kvantolab
