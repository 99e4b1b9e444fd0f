#pragma once

#include "constants.h"
#include "rounding.h"

#include <array>
#include <bit>
#include <cstdint>

// Reals in 128-bit words for the fast evaluations of the sine and the logarithms: a word holds
// either a fraction in [0, 1) with 128 bits after the point ("Q0.128") or a real in [0, 2) with
// 127 ("Q1.127"). The products are truncated: ProductHigh by less than one unit of its last
// place, ProductHighShort by less than two.
namespace kvantolab::extended {

// floor(a b / 2^128), exactly: for a in Q0.128 it is the product in b's format.
inline Wide ProductHigh(Wide a, Wide b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const Wide low = Product(a0, b0);
    const Wide cross1 = Product(a1, b0);
    const Wide cross0 = Product(a0, b1);
    // Below 3 x 2^64: the carry into the high word.
    const Wide middle =
        (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross0);
    return Product(a1, b1) + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
}

// floor(a b / 2^128) or one less, from three of the four partial products: below a b / 2^128 by
// less than 2 (a0 b0 < 2^128 and the low words of the cross products, below 2^128, are dropped).
inline Wide ProductHighShort(Wide a, Wide b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const Wide cross1 = Product(a1, b0);
    const Wide cross0 = Product(a0, b1);
    const Wide middle =
        Wide{static_cast<std::uint64_t>(cross1)} + static_cast<std::uint64_t>(cross0);
    return Product(a1, b1) + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
}

// The number of leading zero bits of a nonzero word.
inline int LeadingZeros(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// x / 2^shift, truncated, for any shift >= 0.
inline Wide ShiftDown(Wide x, int shift) {
    return shift >= 128 ? 0 : x >> shift;
}

// The first 128 bits of the fraction of a constant in constants.h (truncated): in Q0.128.
inline Wide LeadingFraction(const std::array<std::uint64_t, kFractionWords>& fraction) {
    return Wide{fraction[0]} << 64 | fraction[1];
}

} // namespace kvantolab::extended
