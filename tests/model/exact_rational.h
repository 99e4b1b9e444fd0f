#pragma once

// The exact value of a model's real as a GMP rational, and its neighbours, for the tests'
// references: both kinds of real keep the x87 format's 10 bytes first (significand, then sign
// and biased exponent), so the value is read from them.

#include "model/real.h"

#include <gmpxx.h>

#include <cstdint>
#include <cstring>

namespace kvantolab::testing {

struct X87Bits {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

inline X87Bits BitsOf(Real x) {
    X87Bits bits{};
    std::memcpy(&bits.significand, &x, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return bits;
}

inline Real RealOfBits(X87Bits bits) {
#if KVANTOLAB_REAL_IS_SOFT
    return Real::FromBits(bits.significand, bits.signExponent);
#else
    Real x = 0;
    std::memcpy(&x, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits.signExponent, 2);
    return x;
#endif
}

// 2^e.
inline mpq_class PowerOfTwo(long e) {
    mpz_class power = 1;
    power <<= static_cast<mp_bitcnt_t>(e < 0 ? -e : e);
    return e < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

// The exact value of a finite, normal or zero real.
inline mpq_class Exactly(Real x) {
    const X87Bits bits = BitsOf(x);
    if (bits.significand == 0)
        return 0;
    const int exponent = (bits.signExponent & 0x7FFF) - 16383 - 63;
    mpz_class significand;
    mpz_import(significand.get_mpz_t(), 1, -1, sizeof bits.significand, 0, 0, &bits.significand);
    const mpq_class value = mpq_class(significand) * PowerOfTwo(exponent);
    return (bits.signExponent & 0x8000) != 0 ? mpq_class(-value) : value;
}

// The neighbours of a positive normal real: one unit in the last place up or down.
inline Real NextUp(Real x) {
    X87Bits bits = BitsOf(x);
    if (bits.significand == ~std::uint64_t{0}) {
        bits.significand = std::uint64_t{1} << 63;
        ++bits.signExponent;
    } else {
        ++bits.significand;
    }
    return RealOfBits(bits);
}
inline Real NextDown(Real x) {
    X87Bits bits = BitsOf(x);
    if (bits.significand == std::uint64_t{1} << 63) {
        bits.significand = ~std::uint64_t{0};
        --bits.signExponent;
    } else {
        --bits.significand;
    }
    return RealOfBits(bits);
}

// The real nearest to a rational, ties to even: rounded to 64 significant bits.
inline mpq_class RoundedTo64Bits(const mpq_class& value) {
    if (value == 0)
        return 0;
    const mpq_class magnitude = abs(value);
    long shift = 0; // magnitude * 2^shift in [2^63, 2^64)
    while (magnitude * PowerOfTwo(shift) < PowerOfTwo(63))
        ++shift;
    while (magnitude * PowerOfTwo(shift) >= PowerOfTwo(64))
        --shift;
    const mpq_class scaled = magnitude * PowerOfTwo(shift);
    mpz_class whole = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - mpq_class(whole);
    if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && whole % 2 != 0))
        ++whole;
    const mpq_class rounded = mpq_class(whole) * PowerOfTwo(-shift);
    return value < 0 ? mpq_class(-rounded) : rounded;
}

} // namespace kvantolab::testing
