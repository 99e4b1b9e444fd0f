#pragma once

#include <array>
#include <cstdint>

namespace kvantolab::extended {

inline constexpr int kFractionWords = 4;
// 1/(2 pi) to 16896 bits: enough for the reduction of the largest extended real.
inline constexpr int kInverseTwoPiWords = 264;

// The binary fraction of 1/(2 pi) (whose integer part is 0).
extern const std::array<std::uint64_t, kInverseTwoPiWords> kInverseTwoPi;
// The fraction of pi/2, whose integer part is 1.
extern const std::array<std::uint64_t, kFractionWords> kHalfPiFraction;
// ln 2 and 1/ln 10 (both below 1).
extern const std::array<std::uint64_t, kFractionWords> kLogTwo;
extern const std::array<std::uint64_t, kFractionWords> kInverseLogTen;
// The fraction of log2 10, whose integer part is 3.
extern const std::array<std::uint64_t, kFractionWords> kBinaryLogTen;

} // namespace kvantolab::extended
