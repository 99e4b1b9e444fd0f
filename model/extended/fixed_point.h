#pragma once

#include "constants.h"
#include "rounding.h"

#include <array>
#include <cstdint>

// Unsigned fixed-point reals with a 64-bit integer part and a 256-bit fraction, for evaluating
// the sine and the logarithms far beyond 64 bits before their one rounding. Additions and
// subtractions wrap modulo 2^64; products and quotients are truncated.
namespace kvantolab::extended {

struct Fixed {
    static constexpr int kWords = kFractionWords + 1;
    // Least significant word first; word kFractionWords is the integer part.
    std::array<std::uint64_t, kWords> words{};

    static Fixed Integer(std::uint64_t n);
    // A constant whose fraction words are given most significant first.
    static Fixed FromFraction(std::uint64_t integer,
                              const std::array<std::uint64_t, kFractionWords>& fraction);
    // significand x 2^exponent, below 2^64, with the bits below 2^-256 dropped.
    static Fixed FromScaled(Wide significand, int exponent);

    bool IsZero() const;
};

Fixed operator+(const Fixed& a, const Fixed& b);
Fixed operator-(const Fixed& a, const Fixed& b);
Fixed operator*(const Fixed& a, const Fixed& b);
Fixed operator*(const Fixed& a, std::uint64_t k);
Fixed operator/(const Fixed& a, std::uint64_t k);
bool operator<(const Fixed& a, const Fixed& b);

// The value x 2^scale, rounded once into an extended real.
SoftExtended RoundFixed(bool negative, const Fixed& value, int scale = 0);

} // namespace kvantolab::extended
