/*
 * Checks the decimal conversions both ways: ScientificText17 and IntegerText write numbers,
 * ParseDecimal reads them. The references are snprintf, strtold and std::to_chars applied to the
 * native long double with the same bits. Besides random values, the tests seek out ties and the
 * ends of the range, where a rounding that drops digits too early shows.
 */
#include "native_bits.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kvantolab::testing {
namespace {

// One digit before the point and 17 after it make the eighteen significant digits.
std::string GlibcText17(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", x);
    return text;
}

TEST(SoftExtendedDecimal, EighteenDigitsEqualGlibcOnRandomValues) {
    RandomOperands random(21);
    for (int i = 0; i < 60'000 / kOperandShare; ++i) {
        const SoftExtended x = random.Any();
        if (x.BiasedExponent() == 0 && (x.Significand() >> 63) != 0)
            continue; // a pseudo-denormal, which printf reads otherwise
        ASSERT_EQ(ScientificText17(x), GlibcText17(Native(x))) << Hex(x);
    }
}

// Integers and short decimals hit ties of the 18th digit.
TEST(SoftExtendedDecimal, EighteenDigitsEqualGlibcOnTies) {
    std::mt19937_64 engine(22);
    for (int i = 0; i < 200'000 / kOperandShare; ++i) {
        // The random shift varies the length of n from 64 bits down to a few, and ldexp scales it
        // exactly by 2^-70 to 2^69.
        const std::uint64_t n = engine() >> (engine() % 64);
        const int shift = static_cast<int>(engine() % 140) - 70;
        const long double x = std::ldexp(static_cast<long double>(n), shift);
        ASSERT_EQ(ScientificText17(Soft(x)), GlibcText17(x)) << Hex(Soft(x));
    }
    // 123456789012345678.5 lies halfway between two 18-digit numbers and goes to the even ...678,
    // while 999999999999999999.5 carries through every digit to 1e18.
    for (const long double x : {0.0L, -0.0L, 1.0L, 0.5L, 1e18L, 999999999999999999.5L,
                                99999999999999999950.0L, 123456789012345678.5L})
        EXPECT_EQ(ScientificText17(Soft(x)), GlibcText17(x));
}

// A failed ASSERT leaves only this helper, so the calling loop carries on with its next text.
void ExpectParsesAsGlibc(const std::string& text) {
    const long double expected = std::strtold(text.c_str(), nullptr);
    ASSERT_TRUE(SameBits(ParseDecimal(text), Soft(expected)))
        << text << ": expected " << Hex(Soft(expected)) << ", got " << Hex(ParseDecimal(text));
}

// What the number reading hands over: an integer's digits and a power of ten.
TEST(SoftExtendedDecimal, ParsesDigitsAndExponentsAsGlibc) {
    std::mt19937_64 engine(23);
    for (int i = 0; i < 60'000 / kOperandShare; ++i) {
        std::string text;
        const int digits = static_cast<int>(engine() % 40) + 1;
        for (int k = 0; k < digits; ++k)
            text += static_cast<char>('0' + engine() % 10);
        // Subtracting the digit count makes the size depend on the exponent alone: digits 123 with
        // exponent 5 give 123e2, or 0.123 * 10^5. Exponents from -5000 to 4999 overflow at one end
        // and underflow to zero at the other.
        const int exponent = static_cast<int>(engine() % 10000) - 5000;
        text += 'e';
        text += std::to_string(exponent - digits);
        ExpectParsesAsGlibc(text);
    }
}

// Numbers near a tie: the exact decimal value of the midpoint between two neighbouring extended
// reals, and the same with a last digit one higher or lower.
TEST(SoftExtendedDecimal, ParsesMidpointsAsGlibc) {
    RandomOperands random(24);
    mpfr_t midpoint;
    // The midpoint of two neighbouring 64-bit numbers takes 65 bits, so 66 hold it and the sum
    // before halving exactly.
    mpfr_init2(midpoint, 66);
    char text[6000];
    for (int i = 0; i < 20'000 / kOperandShare; ++i) {
        SoftExtended x = random.Any();
        // The top exponent is left out so that the upper neighbour stays finite.
        while (IsNan(x) || IsInf(x) || x.BiasedExponent() == 0x7FFE)
            x = random.Any();
        const long double low = std::fabs(Native(x));
        // Values that pass the loop lie below 2^16383, about 5.9e4931, so 1e4932 always points
        // upwards.
        const long double high = std::nextafter(low, 1e4932L);
        mpfr_set_ld(midpoint, low, MPFR_RNDN);
        mpfr_t other;
        mpfr_init2(other, 66);
        mpfr_set_ld(other, high, MPFR_RNDN);
        mpfr_add(midpoint, midpoint, other, MPFR_RNDN);
        mpfr_div_2ui(midpoint, midpoint, 1, MPFR_RNDN);
        mpfr_clear(other);
        // Enough digits for the exact value of a 66-bit number of moderate size only.
        if (mpfr_get_exp(midpoint) < -400 || mpfr_get_exp(midpoint) > 400)
            continue;
        mpfr_snprintf(text, sizeof text, "%.500Re", midpoint);
        std::string exact = text;
        ExpectParsesAsGlibc(exact);
        const std::size_t e = exact.find('e');
        std::string above = exact;
        // One more digit after the exact expansion puts the text just above the tie, so a parser
        // that ignores far digits rounds it wrongly.
        above.insert(above.begin() + static_cast<std::ptrdiff_t>(e), '1');
        ExpectParsesAsGlibc(above);
        std::string below = exact;
        // Subtracts one from the last digit with a borrow: 1.2500 becomes 1.2499. The decimal
        // point ends the loop, and then no text below the tie is tried.
        std::size_t last = e - 1;
        while (below[last] == '0')
            below[last--] = '9';
        if (below[last] != '.') {
            --below[last];
            ExpectParsesAsGlibc(below);
        }
    }
    mpfr_clear(midpoint);
}

TEST(SoftExtendedDecimal, ParsesEdgeTextsAsGlibc) {
    // The smallest subnormal is about 3.6e-4951, so 1e-4951 falls under half of it and becomes
    // zero, while 3e-4951 and 4e-4951 round to it. The largest finite value is about 1.19e4932,
    // between 1e4932 and 1.2e4932.
    for (const char* text : {"0", "-0", "1", "-1", "0.1", "1e4932", "1.2e4932", "1e-4951",
                             "3e-4951", "4e-4951", "1e-5000", "1e5000", "0.000", "12.5e-3",
                             "18973.149494", "1189731495357231765e4913", "+7"})
        ExpectParsesAsGlibc(text);
}

// All digits of integers up to the largest extended real, as std::to_chars writes them.
TEST(SoftExtendedDecimal, IntegerDigitsEqualToChars) {
    RandomOperands random(25);
    std::array<char, 5000> text{};
    for (int i = 0; i < 8'000 / kOperandShare; ++i) {
        const SoftExtended any = random.Any();
        // One value in eight may have any exponent up to the largest, giving texts of up to 4933
        // digits; the rest stay below 2^130.
        const int exponent =
            16383 + static_cast<int>(random.Engine()() % (i % 8 == 0 ? 16384 : 130));
        const SoftExtended x = SoftExtended::FromBits(any.Significand() | SoftExtended::kIntegerBit,
                                                      static_cast<std::uint16_t>(exponent));
        const long double integer = std::nearbyint(Native(x));
        const auto end = std::to_chars(text.data(), text.data() + text.size(), integer,
                                       std::chars_format::fixed, 0);
        ASSERT_EQ(IntegerText(Soft(integer)), std::string(text.data(), end.ptr)) << Hex(x);
    }
    EXPECT_EQ(IntegerText(SoftExtended(0)), "0");
    // The text carries the magnitude only, without a minus sign.
    EXPECT_EQ(IntegerText(SoftExtended(-7)), "7");
}

} // namespace
} // namespace kvantolab::testing
