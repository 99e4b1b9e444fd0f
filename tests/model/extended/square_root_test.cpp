/*
 * Compares the software square root of extended reals with the native one, bit for bit, on random
 * operands and on integer squares with their neighbours.
 */
#include "native_bits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvantolab::testing {
namespace {

// Reading through a volatile keeps the compiler from folding the root, so it is computed at run
// time.
long double NativeSqrt(long double x) {
    volatile long double v = x;
    return std::sqrt(v);
}

TEST(SoftExtendedSquareRoot, EqualsTheX87UnitBitForBit) {
    RandomOperands random(3);
    for (int i = 0; i < 2'000'000 / kOperandShare; ++i) {
        const SoftExtended a = random.Any();
        ASSERT_TRUE(SameBits(Sqrt(a), Soft(NativeSqrt(Native(a)))))
            << Hex(a) << ": " << Hex(Sqrt(a));
    }
}

// Squares of integers have exact roots; the squares' neighbours do not.
TEST(SoftExtendedSquareRoot, ExactAndNearExactSquares) {
    std::mt19937_64 engine(5);
    for (int i = 0; i < 200'000 / kOperandShare; ++i) {
        // The shift lies between 32 and 63, so r stays below 2^32 and its square fits a 64-bit
        // significand exactly.
        const std::uint64_t r = engine() >> (engine() % 32 + 32);
        const long double square = static_cast<long double>(r) * static_cast<long double>(r);
        for (const long double x :
             {square, std::nextafter(square, 0.0L), std::nextafter(square, 1e4000L)})
            ASSERT_TRUE(SameBits(Sqrt(Soft(x)), Soft(NativeSqrt(x)))) << Hex(Soft(x));
    }
}

} // namespace
} // namespace kvantolab::testing
