#pragma once

#include <cstdint>
#include <span>

// The reduction of the sine's argument: the fraction of x / (2 pi), the argument in turns.
namespace kvantolab::extended {

// 64 bits of 1/(2 pi) from binary place `place` on (place 1 is the first bit after the point);
// the integer part and the places beyond the table are zero.
std::uint64_t InverseTwoPiBits(int place);

// The fraction of significand x 2^exponent / (2 pi) to 64 f bits, f = fraction.size(), least
// significant word first, from a window of w > f words of 1/(2 pi). The bits of 1/(2 pi) before
// place exponent + 1 give whole turns; the window holds the next 64 w places. The result lies
// below the exact fraction by less than 2^(64 - 64 w) (the window's end) plus 2^(-64 f) (the
// product's words below the fraction), modulo 1.
void TurnsFraction(std::uint64_t significand, int exponent, int windowWords,
                   std::span<std::uint64_t> fraction);

} // namespace kvantolab::extended
