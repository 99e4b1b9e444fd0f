// The value that ParseNumber gives, against the exact value v x 10^D (MPFR): within one unit in
// the last place over the whole range of decimal exponents, subnormals and the edge of overflow
// included.

#include "model/parse_number.h"
#include "model/real_math.h"
#include "reference_parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace kvantolab {
namespace {

using reference::ScaledNumber;

// The last bit of the result is free: one unit in the last place.
constexpr long double kAllowedUlps = 1;

struct Text {
    std::string text;
    std::string digits; // the mantissa digits, the point left out
    long long d;        // the decimal exponent
};

// A text of the given digits, `decimals` of them after the point, and the exponent part.
Text MakeText(const std::string& digits, int decimals, long long exponent) {
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = digits.substr(0, point);
    if (decimals > 0) {
        text += '.';
        text.append(digits, point);
    }
    text += 'e';
    text += std::to_string(exponent);
    return {text, digits, exponent - decimals};
}

// Judges one reading; returns its distance from the exact value in units of the last place, or
// 0 where an overflow was allowed and reported.
long double Judge(const Text& t) {
    const ParseResult got = ParseNumber(t.text);
    EXPECT_EQ(got.position, 0u) << t.text;
    const ScaledNumber exact(t.digits, t.d);
    if (exact.MantissaOverflows()) {
        EXPECT_EQ(got.status, ParseStatus::Overflow) << t.text;
        return 0;
    }
    if (got.status == ParseStatus::Overflow) {
        EXPECT_TRUE(exact.OverflowAllowed()) << t.text << " overflows inside the range";
        return 0;
    }
    EXPECT_FALSE(exact.OverflowRequired()) << t.text << " must overflow";
    EXPECT_TRUE(!IsInf(got.value) && !IsNan(got.value)) << t.text;
    EXPECT_FALSE(SignBit(got.value)) << t.text;
    const long double ulps = exact.UlpsFrom(static_cast<long double>(got.value));
    EXPECT_LE(ulps, kAllowedUlps) << t.text;
    return ulps;
}

struct ScalingCase {
    const char* name;
    std::string digits;
    int decimals;
    long long exponent;
};

void PrintTo(const ScalingCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseNumberScaling : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ParseNumberScaling, WithinOneUnitInTheLastPlace) {
    const ScalingCase& c = GetParam();
    Judge(MakeText(c.digits, c.decimals, c.exponent));
}

INSTANTIATE_TEST_SUITE_P(
    AcrossTheRange, ParseNumberScaling,
    ::testing::Values(ScalingCase{"OneE4932", "1", 0, 4932}, ScalingCase{"ThreeE128", "3", 0, 128},
                      ScalingCase{"SevenEMinus4895", "7", 0, -4895},
                      ScalingCase{"NineteenDigitsE400", "1234567890123456789", 5, 400},
                      ScalingCase{"TwentyFiveDigitsEMinus300", "1234567890123456789012345", 0,
                                  -300},
                      ScalingCase{"JustBelowTheLargest", "118973149535723176502", 20, 4932},
                      ScalingCase{"AboveTheLargestRoundingDown", "118973149535723176503", 20, 4932},
                      ScalingCase{"BeyondTheLargest", "11897314953572317651", 19, 4932},
                      ScalingCase{"SmallestNormal", "336210314311209350626", 20, -4932},
                      ScalingCase{"Subnormal", "36", 1, -4951},
                      ScalingCase{"SmallestSubnormal", "364519953188247460253", 20, -4951},
                      ScalingCase{"HalfTheSmallestSubnormal", "182259976594123730126", 20, -4951},
                      ScalingCase{"LongMantissaSmallestExponent", std::string(4000, '7'), 0, -5119},
                      ScalingCase{"LongMantissaWithDecimals", std::string(300, '3'), 290, 12},
                      ScalingCase{"LargestExponent", "4", 0, 5119}),
    [](const auto& info) { return std::string(info.param.name); });

// Random texts of 1 to 40 digits whose values spread over every decimal magnitude from below
// the smallest subnormal to beyond the largest finite extended real.
TEST(ParseNumberScaling, RandomTextsOverTheWholeRange) {
    std::mt19937_64 random(4951);
    long double worst = 0;
    std::string worstText;
    constexpr int kTexts = 60000;
    for (int n = 0; n < kTexts; ++n) {
        const int count = 1 + static_cast<int>(random() % 40);
        std::string digits(1, static_cast<char>('1' + random() % 9));
        for (int i = 1; i < count; ++i)
            digits.push_back(static_cast<char>('0' + random() % 10));
        const long long magnitude = static_cast<long long>(random() % 9900) - 4960;
        const long long d = magnitude - (count - 1);
        if (d <= -5120 || d >= 5120)
            continue;
        const int decimals = static_cast<int>(random() % static_cast<unsigned>(count + 1));
        const Text text = MakeText(digits, decimals, d + decimals);
        const long double ulps = Judge(text);
        if (::testing::Test::HasFailure())
            return;
        if (ulps > worst) {
            worst = ulps;
            worstText = text.text;
        }
    }
    ::testing::Test::RecordProperty("worst_ulps", std::to_string(static_cast<double>(worst)));
    ::testing::Test::RecordProperty("worst_text", worstText);
}

} // namespace
} // namespace kvantolab
