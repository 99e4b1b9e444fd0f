/*
 * Calculates with unsigned fixed-point numbers that carry 256 fraction bits. The words run from
 * least to most significant, and words[kFractionWords] begins the integer part. Sums, differences
 * and products wrap at the top word, while products and quotients drop what lies below the last
 * fraction bit. Values enter through the From functions or Integer, and RoundFixed turns a result
 * into an extended real with one rounding.
 */
#include "fixed_point.h"

#include <bit>

namespace kvantolab::extended {

namespace {

constexpr int kFractionBits = 64 * kFractionWords;

} // namespace

Fixed Fixed::Integer(std::uint64_t n) {
    Fixed f;
    f.words[kFractionWords] = n;
    return f;
}

Fixed Fixed::FromFraction(std::uint64_t integer,
                          const std::array<std::uint64_t, kFractionWords>& fraction) {
    Fixed f = Integer(integer);
    // The fraction tables start with the most significant word, the reverse of the order here, so
    // fraction[0] lands just below the integer word.
    for (int i = 0; i < kFractionWords; ++i)
        f.words[kFractionWords - 1 - i] = fraction[i];
    return f;
}

Fixed Fixed::FromScaled(Wide significand, int exponent) {
    Fixed f;
    // Bit b of the significand lands on bit b + shift of the words.
    const int shift = exponent + kFractionBits;
    for (int b = 0; b < 128; ++b) {
        const int at = b + shift;
        if (((significand >> b) & 1) != 0 && at >= 0 && at < 64 * kWords)
            f.words[at / 64] |= std::uint64_t{1} << (at % 64);
    }
    return f;
}

bool Fixed::IsZero() const {
    for (const std::uint64_t w : words)
        if (w != 0)
            return false;
    return true;
}

Fixed operator+(const Fixed& a, const Fixed& b) {
    Fixed sum;
    Wide carry = 0;
    for (int i = 0; i < Fixed::kWords; ++i) {
        carry += Wide{a.words[i]} + b.words[i];
        sum.words[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    return sum;
}

// Expects a >= b; otherwise the result wraps, as there is no sign.
Fixed operator-(const Fixed& a, const Fixed& b) {
    Fixed difference;
    std::uint64_t borrow = 0;
    for (int i = 0; i < Fixed::kWords; ++i) {
        const std::uint64_t x = a.words[i];
        const std::uint64_t y = b.words[i];
        difference.words[i] = x - y - borrow;
        // With equal words a borrow still passes on, because x - y - 1 wraps.
        borrow = (x < y || (x == y && borrow != 0)) ? 1 : 0;
    }
    return difference;
}

Fixed operator*(const Fixed& a, const Fixed& b) {
    std::array<std::uint64_t, 2 * Fixed::kWords + 1> product{};
    for (int i = 0; i < Fixed::kWords; ++i) {
        if (a.words[i] == 0) // the terms of the series lose their top words as they shrink
            continue;
        Wide carry = 0;
        for (int j = 0; j < Fixed::kWords; ++j) {
            // Product, earlier word and carry together reach at most 2^128 - 1, so the sum cannot
            // overflow.
            carry += Wide{a.words[i]} * b.words[j] + product[i + j];
            product[i + j] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        product[i + Fixed::kWords] = static_cast<std::uint64_t>(carry);
    }
    Fixed result;
    // The full product has 512 fraction bits; leaving out its four lowest words brings it back to
    // 256, rounded down.
    for (int i = 0; i < Fixed::kWords; ++i)
        result.words[i] = product[i + kFractionWords];
    return result;
}

Fixed operator*(const Fixed& a, std::uint64_t k) {
    Fixed result;
    Wide carry = 0;
    for (int i = 0; i < Fixed::kWords; ++i) {
        carry += Wide{a.words[i]} * k;
        result.words[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    return result;
}

// Long division from the top word; k must not be zero. The final remainder is dropped, an error
// below 2^-256.
Fixed operator/(const Fixed& a, std::uint64_t k) {
    Fixed result;
    Wide remainder = 0;
    for (int i = Fixed::kWords - 1; i >= 0; --i) {
        remainder = remainder << 64 | a.words[i];
        result.words[i] = static_cast<std::uint64_t>(remainder / k);
        remainder %= k;
    }
    return result;
}

// The highest differing word decides, so the scan starts at the top.
bool operator<(const Fixed& a, const Fixed& b) {
    for (int i = Fixed::kWords - 1; i >= 0; --i)
        if (a.words[i] != b.words[i])
            return a.words[i] < b.words[i];
    return false;
}

SoftExtended RoundFixed(bool negative, const Fixed& value, int scale) {
    int top = Fixed::kWords - 1;
    while (top > 0 && value.words[top] == 0)
        --top;
    // The two words from the top nonzero one down, the rest as sticky.
    const int low = top > 0 ? top - 1 : 0;
    // With a nonzero word above the lowest, the pair has at least 65 bits: 64 for the significand
    // and one for rounding.
    const Wide significand =
        top > 0 ? Wide{value.words[top]} << 64 | value.words[low] : Wide{value.words[0]};
    bool sticky = false;
    for (int i = 0; i < low; ++i)
        sticky = sticky || value.words[i] != 0;
    if (significand == 0)
        return Zero(negative);
    // For the value 1, top is 4 and low is 3, so the significand is 2^64 and the exponent 192 -
    // 256 = -64. Adding scale multiplies by 2^scale without touching the bits.
    return Round(negative, 64 * low - kFractionBits + scale, significand, sticky);
}

} // namespace kvantolab::extended
