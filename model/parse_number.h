#pragma once

#include "real.h"

#include <string_view>

namespace kvantolab {

enum class ParseStatus {
    Number,   // the text was read; `position` tells whether all of it was one number
    Overflow, // the number leaves the range of the extended reals
};

struct ParseResult {
    ParseStatus status = ParseStatus::Number;
    Real value = 0;
    // 0 when the whole text is one number; else the 1-based position of the first character
    // that cannot continue the number, or the length + 1 when the text ends too early.
    std::size_t position = 0;
};

// Reads a decimal number: leading blanks (U+0020 only), one optional sign, digits with an
// optional point, an optional exponent part ("E" or "e", optional sign, digits), and nothing
// after it. The digits accumulate as v * 10 + d in extended precision; a decimal exponent D of
// 5120 or more reads as infinity (a zero mantissa too), -5120 or less as zero; in between the
// value is v x 10^D rounded once to the nearest extended real.
// Positions count bytes of the text.
ParseResult ParseNumber(std::string_view text);

} // namespace kvantolab
