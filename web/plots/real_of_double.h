#pragma once

// A double as the model's real, exactly (every double is an x87 real), for either kind of real:
// the x87 long double of the desktop, SoftExtended in WebAssembly (which converts no double).
// A NaN comes out quiet, with its payload, as an x87 unit loads it.

#include "model/real.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace kvantolab::web {

inline Real RealOfDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    std::uint64_t significand = 0;
    int biased = 0; // the x87 format's biased exponent (bias 16383)
    if (exponent == 0x7FF) {
        significand = kIntegerBit | (fraction << 11);
        if (fraction != 0)
            significand |= kIntegerBit >> 1; // quiet
        biased = 0x7FFF;
    } else if (exponent != 0) {
        significand = kIntegerBit | (fraction << 11);
        biased = exponent - 1023 + 16383;
    } else if (fraction != 0) {
        // A subnormal double, fraction * 2^-1074, is a normal x87 real.
        const int shift = std::countl_zero(fraction);
        significand = fraction << shift;
        biased = 16383 + 63 - 1074 - shift;
    }
    const std::uint16_t signExponent = static_cast<std::uint16_t>(sign | biased);
    // The 10 bytes of the x87 format come first in both kinds of real (model/real.h, SameBits).
    unsigned char bytes[10];
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    Real real{};
    std::memcpy(&real, bytes, sizeof bytes);
    return real;
}

} // namespace kvantolab::web
