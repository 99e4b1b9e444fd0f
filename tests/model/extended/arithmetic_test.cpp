/*
 * Holds SoftExtended's operators, comparisons and integer conversions to what the x87 unit of the
 * running machine does. Operands come from RandomOperands or fixed tables, reach the hardware
 * through Native, and its answers return through Soft, so SameBits can compare all ten bytes,
 * including the sign of a zero and the payload of a NaN. The four arithmetic operators share one
 * table, which three of the tests walk. The random generators start from fixed seeds, so a failure
 * comes back on the next run.
 */
#include "native_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kvantolab::testing {
namespace {

// One operator in both implementations. The name labels failure messages, and its first character
// also enters the random seed, so it must not be empty.
struct Operation {
    const char* name;
    std::function<SoftExtended(SoftExtended, SoftExtended)> soft;
    std::function<long double(long double, long double)> native;
};

// volatile keeps the compiler from folding or reordering the native operations.
long double NativeAdd(long double a, long double b) {
    // One volatile operand is enough: the result then depends on a value that has to be loaded at
    // run time.
    volatile long double x = a;
    return x + b;
}
long double NativeSub(long double a, long double b) {
    volatile long double x = a;
    return x - b;
}
long double NativeMul(long double a, long double b) {
    volatile long double x = a;
    return x * b;
}
long double NativeDiv(long double a, long double b) {
    volatile long double x = a;
    return x / b;
}

const Operation kOperations[] = {
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; }, NativeAdd},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; }, NativeSub},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; }, NativeMul},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; }, NativeDiv},
};

TEST(SoftExtendedArithmetic, EqualsTheX87UnitBitForBitOnRandomOperands) {
    constexpr int kPairs = 1'000'000 / kOperandShare;
    for (const Operation& op : kOperations) {
        // The operator's character shifts the seed, so each operator meets its own operands: '+'
        // is 43, which makes the seed 24301 + 43 = 24344, while '-' gives 24346.
        RandomOperands random(0x5eed + op.name[0]);
        int failures = 0;
        // Ten failures end the loop for this operator only; the count starts again at zero for the
        // next one, so one broken operator neither floods the log nor hides the others.
        for (int i = 0; i < kPairs && failures < 10; ++i) {
            const SoftExtended a = random.Any();
            // Two unrelated exponents often lie so far apart that the smaller operand cannot
            // change a 64-bit sum. Every second pair is therefore drawn close together, where
            // cancellation, carries and ties occur.
            const SoftExtended b = i % 2 == 0 ? random.Near(a) : random.Any();
            const SoftExtended expected = Soft(op.native(Native(a), Native(b)));
            const SoftExtended actual = op.soft(a, b);
            if (!SameBits(expected, actual)) {
                ++failures;
                ADD_FAILURE() << Hex(a) << ' ' << op.name << ' ' << Hex(b) << ": expected "
                              << Hex(expected) << ", got " << Hex(actual);
            }
        }
    }
}

TEST(SoftExtendedArithmetic, ComparisonsFollowIeeeOnRandomOperands) {
    RandomOperands random(7);
    for (int i = 0; i < 1'000'000 / kOperandShare; ++i) {
        const SoftExtended a = random.Any();
        // Equal operands would hardly ever turn up by chance, so every third pair is a copy. When
        // the copied value is a NaN, the same pair checks that it compares unequal to itself.
        const SoftExtended b = i % 3 == 0 ? a : i % 3 == 1 ? random.Near(a) : random.Any();
        const long double x = Native(a);
        const long double y = Native(b);
        ASSERT_EQ(a == b, x == y) << Hex(a) << ' ' << Hex(b);
        ASSERT_EQ(a != b, x != y) << Hex(a) << ' ' << Hex(b);
        ASSERT_EQ(a < b, x < y) << Hex(a) << ' ' << Hex(b);
        ASSERT_EQ(a <= b, x <= y) << Hex(a) << ' ' << Hex(b);
        ASSERT_EQ(a > b, x > y) << Hex(a) << ' ' << Hex(b);
        ASSERT_EQ(a >= b, x >= y) << Hex(a) << ' ' << Hex(b);
        ASSERT_EQ(IsNan(a), std::isnan(x)) << Hex(a);
        ASSERT_EQ(IsInf(a), std::isinf(x)) << Hex(a);
        // Compared by bits because == would accept a zero of the wrong sign and would reject two
        // identical NaNs.
        ASSERT_TRUE(SameBits(Fabs(a), Soft(std::fabs(x)))) << Hex(a);
        ASSERT_TRUE(SameBits(-a, Soft(-x))) << Hex(a);
    }
}

TEST(SoftExtendedArithmetic, RoundsToIntegersAsLlrint) {
    RandomOperands random(11);
    for (int i = 0; i < 1'000'000 / kOperandShare; ++i) {
        SoftExtended a = random.Any();
        // The new exponent runs from 16383 - 2 to 16383 + 63, so magnitudes go from 0.25 to just
        // below 2^64, past both ends of the 64-bit range. The integer bit is set because a zero or
        // subnormal drawn by Any may lack it. Odd rounds keep the raw operand, with its infinities
        // and NaNs.
        if (i % 2 == 0) // mostly values with a fraction, and halves
            a = SoftExtended::FromBits(
                a.Significand() | SoftExtended::kIntegerBit,
                static_cast<std::uint16_t>((a.SignExponent() & 0x8000) |
                                           (16383 + static_cast<int>(random.Engine()() % 66) - 2)));
        ASSERT_EQ(RoundToInt64(a), std::llrint(Native(a))) << Hex(a);
    }
}

// Ties, values next to them, the ends of the 64-bit range.
TEST(SoftExtendedArithmetic, RoundsTiesToEven) {
    // 1.5 and 2.5 both give 2, which tells ties-to-even from rounding halves up. The value just
    // below 0.5 catches rounding done by adding 0.5: that sum is itself a tie in 64 bits and
    // becomes 1 instead of staying below it.
    const struct {
        long double value;
        std::int64_t rounded;
    } kCases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {-2.5L, -2},
        {-0.5L, 0},
        {0.49999999999999999997L, 0},
        {-9223372036854775808.0L, INT64_MIN},
        {9223372036854775807.0L, INT64_MAX},
        {9223372036854775808.0L, INT64_MIN}, // out of range: integer indefinite
        {1e30L, INT64_MIN},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(RoundToInt64(Soft(c.value)), c.rounded) << static_cast<double>(c.value);
}

TEST(SoftExtendedArithmetic, ConvertsIntegersExactly) {
    // 2^53 + 1 would lose its last bit on a detour through double, and the magnitude of INT64_MIN,
    // 2^63, has no positive counterpart in a signed 64-bit integer.
    const std::int64_t kCases[] = {
        0, 1, -1, 3, 10000, -180, INT64_MAX, INT64_MIN, (std::int64_t{1} << 53) + 1};
    for (const std::int64_t n : kCases)
        EXPECT_TRUE(SameBits(SoftExtended(n), Soft(static_cast<long double>(n)))) << n;
    // Needs all 64 significand bits, and would turn into -1 if the argument were taken as signed.
    EXPECT_TRUE(SameBits(SoftExtended(UINT64_MAX), Soft(static_cast<long double>(UINT64_MAX))));
    EXPECT_FALSE(SoftExtended(0).SignBit());
}

// Edge cases by name: signed zeros, exact cancellation, overflow, the subnormal boundary.
TEST(SoftExtendedArithmetic, EdgeCasesEqualTheX87Unit) {
    const long double kMax = std::numeric_limits<long double>::max();
    const long double kMin = std::numeric_limits<long double>::min();
    // The smallest subnormal. kMin - kTrue in the table below is therefore the largest subnormal,
    // one step under the normal range.
    const long double kTrue = std::numeric_limits<long double>::denorm_min();
    const long double kInf = std::numeric_limits<long double>::infinity();
    const long double kValues[] = {0.0L,
                                   -0.0L,
                                   1.0L,
                                   -1.0L,
                                   kMax,
                                   -kMax,
                                   kMin,
                                   -kMin,
                                   kTrue,
                                   -kTrue,
                                   kMin - kTrue,
                                   kInf,
                                   -kInf,
                                   3.0L,
                                   0.1L,
                                   1e-4940L,
                                   std::numeric_limits<long double>::quiet_NaN(),
                                   std::numeric_limits<long double>::epsilon()};
    // Runs all 18 * 18 ordered pairs per operator, which brings in inf - inf, 0 * inf, 0 / 0 and x
    // - x. Both orders matter for subtraction and division.
    for (const Operation& op : kOperations)
        for (const long double a : kValues)
            for (const long double b : kValues)
                EXPECT_TRUE(SameBits(op.soft(Soft(a), Soft(b)), Soft(op.native(a, b))))
                    << Hex(Soft(a)) << ' ' << op.name << ' ' << Hex(Soft(b));
}

// Formats that compilers never produce: unnormals, pseudo-infinities and pseudo-NaNs (refused by
// the x87 unit with the NaN indefinite) and pseudo-denormals (read as the value they stand for).
TEST(SoftExtendedArithmetic, OddFormatsGiveWhatTheX87UnitGives) {
    // The first four have a nonzero exponent field with the top significand bit clear; the last
    // two have a zero exponent field with that bit set.
    const SoftExtended kOdd[] = {
        SoftExtended::FromBits(0x4000'0000'0000'0000, 0x3FFF), // unnormal
        SoftExtended::FromBits(0, 0x4005),                     // unnormal zero
        SoftExtended::FromBits(0, 0x7FFF),                     // pseudo-infinity
        SoftExtended::FromBits(0x4000'0000'0000'0001, 0xFFFF), // pseudo-NaN
        SoftExtended::FromBits(0x8000'0000'0000'0001, 0x0000), // pseudo-denormal
        SoftExtended::FromBits(0xC000'0000'0000'0000, 0x8000), // pseudo-denormal
    };
    // The smallest normal number is the direct neighbour of the first pseudo-denormal, so their
    // difference is a single unit, the smallest subnormal.
    const SoftExtended kOthers[] = {SoftExtended(1), SoftExtended(-3), SoftExtended(0),
                                    Soft(std::numeric_limits<long double>::min())};
    for (const Operation& op : kOperations)
        for (const SoftExtended a : kOdd)
            for (const SoftExtended b : kOthers)
                for (const bool swap : {false, true}) {
                    // The odd operand takes each side in turn, since an operator may decode its
                    // left and right operands differently.
                    const SoftExtended x = swap ? b : a;
                    const SoftExtended y = swap ? a : b;
                    EXPECT_TRUE(SameBits(op.soft(x, y), Soft(op.native(Native(x), Native(y)))))
                        << Hex(x) << ' ' << op.name << ' ' << Hex(y) << ": " << Hex(op.soft(x, y));
                }
}

} // namespace
} // namespace kvantolab::testing
