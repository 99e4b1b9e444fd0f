/*
 * Checks the three fields of ParseNumber's result, status, position and value, on fixed, random
 * and very long texts. Position 0 means the whole text was read; otherwise it is the one-based
 * place where reading failed, and the status is still Number. Two parameterised tables hold
 * accepted and failing texts, and single tests cover overflow, infinity, signed zero, tiny values
 * and length. Where a literal can't serve as the expected value, strtold on the same text supplies
 * it.
 */
#include "model/parse_number.h"
#include "model/real_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace kvantolab {
namespace {

struct ReadCase {
    const char* text;
    Real value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseNumberReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseNumberReads, TheWholeText) {
    const ParseResult r = ParseNumber(GetParam().text);
    EXPECT_EQ(r.status, ParseStatus::Number);
    EXPECT_EQ(r.position, 0u);
    EXPECT_EQ(r.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    AcceptedTexts, ParseNumberReads,
    ::testing::Values(ReadCase{"5", 5}, ReadCase{"+5", 5}, ReadCase{"-5", -5}, ReadCase{"5.", 5},
                      ReadCase{".5", 0.5L}, ReadCase{".", 0}, ReadCase{"1e1", 10},
                      ReadCase{"1E+1", 10}, ReadCase{"2.5e-1", 0.25L}, ReadCase{"e5", 0},
                      ReadCase{"      5", 5}, ReadCase{"0.1", 0.1L}, ReadCase{".1", 0.1L},
                      ReadCase{"1e-1", 0.1L}, ReadCase{"0.100", 0.1L}, ReadCase{"1e-5000", 0},
                      ReadCase{"0e5119", 0}, ReadCase{"0e-6000", 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The text is a std::string, not a char pointer, because one case holds an embedded NUL that a C
// string would cut off.
struct FailCase {
    std::string text;
    // One-based: "1.2.3" fails at its second point, position 4. A text that ends too early gives
    // its length plus one, so "1e" gives 3 and the empty text 1.
    std::size_t position;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseNumberFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(ParseNumberFails, AtThePosition) {
    const ParseResult r = ParseNumber(GetParam().text);
    // A syntax error shows in the position alone, so a caller that looks just at the status would
    // take a failed text for a number.
    EXPECT_EQ(r.status, ParseStatus::Number);
    EXPECT_EQ(r.position, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    FailingTexts, ParseNumberFails,
    ::testing::Values(FailCase{"", 1}, FailCase{"   ", 4}, FailCase{"-", 2}, FailCase{"5 ", 2},
                      FailCase{"1e", 3}, FailCase{"1.2.3", 4}, FailCase{"abc", 1},
                      FailCase{"--1", 2}, FailCase{"0x10", 2}, FailCase{"1e+", 4},
                      FailCase{"1,5", 2}, FailCase{"\t5", 1}, FailCase{"1ee", 3}, FailCase{" +", 3},
                      FailCase{std::string("1\0", 2), 2}, FailCase{"\xc3\xa4", 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ParseNumber, OverflowBeyondTheExtendedRange) {
    // The largest finite extended real is about 1.1897e4932, so 1.19e4932 is already beyond it,
    // and 100e4931 is 1e4933 written with a larger mantissa.
    for (const char* text : {"1e4933", "1e5000", "1.19e4932", "100e4931"})
        EXPECT_EQ(ParseNumber(text).status, ParseStatus::Overflow) << text;
    // Without an exponent part the digits alone can overflow: 4940 nines are nearly 1e4940.
    EXPECT_EQ(ParseNumber(std::string(4940, '9')).status, ParseStatus::Overflow);
}

TEST(ParseNumber, InfiniteFromADecimalExponentOf5120) {
    const ParseResult r = ParseNumber("1e6000");
    EXPECT_EQ(r.status, ParseStatus::Number);
    EXPECT_EQ(r.position, 0u);
    EXPECT_TRUE(IsInf(r.value) && r.value > 0);
    EXPECT_TRUE(IsInf(ParseNumber("-1e5120").value));
    // The boundary from below: at 5119 the same mantissa reports Overflow, at 5120 it gives an
    // infinity with status Number.
    EXPECT_EQ(ParseNumber("1e5119").status, ParseStatus::Overflow);
}

// The decimal exponent alone decides: from 5120 on even a zero mantissa reads as infinity.
TEST(ParseNumber, ZeroMantissaWithADecimalExponentOf5120IsInfinite) {
    // Digits after the point lower the decimal exponent, so .0e5121 gives 5121 - 1 = 5120 and
    // 0.000e5123 gives 5123 - 3 = 5120. In e5120 the mantissa has no digits at all.
    for (const char* text : {"0e5120", "0e6000", ".0e5121", "0.000e5123", "e5120", "-0e5120"}) {
        const ParseResult r = ParseNumber(text);
        EXPECT_EQ(r.status, ParseStatus::Number) << text;
        EXPECT_EQ(r.position, 0u) << text;
        EXPECT_TRUE(IsInf(r.value)) << text;
        EXPECT_EQ(SignBit(r.value), text[0] == '-') << text;
    }
}

TEST(ParseNumber, MinusZeroIsNegativeZero) {
    const ParseResult r = ParseNumber("-0");
    EXPECT_EQ(r.value, 0);
    // Minus zero compares equal to zero, so the line above would pass for either sign; the sign
    // bit tells them apart.
    EXPECT_TRUE(SignBit(r.value));
}

TEST(ParseNumber, TinyValuesKeepTheirMagnitude) {
    EXPECT_EQ(ParseNumber("1e-4940").value, std::strtold("1e-4940", nullptr));
    // A one and 30 zeros with e-4940 make 1e-4910. The power 1e-4940 by itself is subnormal and
    // has lost bits, so scaling by it directly would show up as a relative error here.
    std::string tiny(31, '0');
    tiny.front() = '1';
    tiny.append("e-4940");
    const Real r = ParseNumber(tiny).value;
    // Dividing first brings the value near 1; 1e-4910 cast to double would be zero.
    EXPECT_NEAR(static_cast<double>(r / 1e-4910L), 1.0, 1e-12);
}

// Texts of at most 19 digits with a decimal exponent of at most 27 read as the correctly
// rounded value, which strtold gives.
TEST(ParseNumber, CorrectlyRoundedWithinNineteenDigitsAndExponent27) {
    std::mt19937_64 random(20150906);
    for (int n = 0; n < 20000; ++n) {
        // Nineteen digits stay below 2^64 and 5^27 below 2^63, so mantissa and power of ten both
        // fit a 64-bit significand exactly, and a single multiplication or division rounds just
        // once.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int i = 0; i < digits; ++i)
            mantissa.push_back(static_cast<char>('0' + random() % 10));
        const int decimals = static_cast<int>(random() % (digits + 1));
        const std::size_t point = mantissa.size() - static_cast<std::size_t>(decimals);
        std::string text = mantissa.substr(0, point);
        if (decimals > 0) {
            text += '.';
            text.append(mantissa, point);
        }
        // The decimals are added back so that d, the exponent of the mantissa read as an integer,
        // is the number drawn. Digits 12345 with 2 decimals and a draw of 10 give 123.45e12, and d
        // is 10.
        const int exponent = static_cast<int>(random() % 55) - 27 + decimals;
        const int d = exponent - decimals;
        if (d < -27 || d > 27)
            continue;
        text += 'e';
        text += std::to_string(exponent);
        const ParseResult r = ParseNumber(text);
        ASSERT_EQ(r.position, 0u) << text;
        ASSERT_EQ(r.value, std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(ParseNumber, LongTextsGiveAResult) {
    EXPECT_EQ(ParseNumber(std::string(1'000'000, '0')).value, 0);
    EXPECT_EQ(ParseNumber("0." + std::string(200'000, '0') + "1").value, 0);
    EXPECT_EQ(ParseNumber(std::string(100'000, ' ') + "x").position, 100'001u);
    // An exponent of 100,000 nines fits no integer type, yet it must act as a huge exponent and
    // not wrap round to a small or negative one.
    EXPECT_EQ(ParseNumber("1e" + std::string(100'000, '9')).status, ParseStatus::Number);
    EXPECT_EQ(ParseNumber("1e-" + std::string(100'000, '9')).value, 0);
}

} // namespace
} // namespace kvantolab
