#pragma once

#include <cstdint>

// Products of 64-bit words and quotients by a 64-bit word, with 128-bit numbers, in the form each
// target does them fastest. On x86-64 a product of two words into 128 bits is one instruction,
// and the C library's 128-bit division uses the processor's division of 128 by 64 bits.
// WebAssembly has 64-bit words only: there the compiler calls its library's general 128 x 128-bit
// multiplication and 128 / 128-bit division, which cost several times the few 64-bit operations
// that these need.
namespace kvantolab::extended {

// 128-bit unsigned integers (g++ and clang have them on 64-bit targets and on WebAssembly).
__extension__ typedef unsigned __int128 Wide;

// a b, exactly, from four products of 32-bit halves; the middle column holds at most three
// words of 32 bits.
inline Wide ProductOfHalves(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffff'ffffU, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffff'ffffU, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffff'ffffU) + (p10 & 0xffff'ffffU);
    const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    const std::uint64_t low = middle << 32 | (p00 & 0xffff'ffffU);
    return Wide{high} << 64 | low;
}

// a b, exactly.
inline Wide Product(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
    return ProductOfHalves(a, b);
#else
    return Wide{a} * b;
#endif
}

struct WordQuotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high 2^64 + low) / divisor for a divisor with its top bit set and high < divisor, so that the
// quotient has 64 bits: quotient and remainder, exactly, by long division in digits of 32 bits
// (Knuth's algorithm D for two digits of quotient, as in Hacker's Delight's divlu): each digit
// is estimated from the divisor's top digit, then corrected at most twice. The arithmetic is
// modulo 2^64 where the digits' invariants say that it wraps to the exact value.
inline WordQuotient DivideInHalves(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
    const std::uint64_t v1 = divisor >> 32, v0 = divisor & 0xffff'ffffU;
    const std::uint64_t u1 = low >> 32, u0 = low & 0xffff'ffffU;
    std::uint64_t q1 = high / v1;
    std::uint64_t rest = high - q1 * v1;
    while (q1 >= kDigit || q1 * v0 > (rest << 32 | u1)) {
        --q1;
        rest += v1;
        if (rest >= kDigit)
            break;
    }
    const std::uint64_t middle = (high << 32 | u1) - q1 * divisor;
    std::uint64_t q0 = middle / v1;
    rest = middle - q0 * v1;
    while (q0 >= kDigit || q0 * v0 > (rest << 32 | u0)) {
        --q0;
        rest += v1;
        if (rest >= kDigit)
            break;
    }
    return {q1 << 32 | q0, (middle << 32 | u0) - q0 * divisor};
}

// The same as DivideInHalves.
inline WordQuotient DivideNormalised(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__wasm__)
    return DivideInHalves(high, low, divisor);
#else
    const Wide numerator = Wide{high} << 64 | low;
    return {static_cast<std::uint64_t>(numerator / divisor),
            static_cast<std::uint64_t>(numerator % divisor)};
#endif
}

} // namespace kvantolab::extended
