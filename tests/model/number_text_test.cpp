/*
 * Checks the text that FormatNumber gives for a value under a pattern. Three tables feed one
 * parameterised test that compares whole strings, so leading blanks count as much as digits:
 * ordinary values, values near a half, and infinities with NaN. Single tests then look at the
 * rounding rule itself, at the digits from EighteenDigits, and at the decimal point under a locale
 * that uses a comma.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

namespace kvantolab {
namespace {

struct TextCase {
    Real value;
    NumberPattern pattern;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the expected text instead
// of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, GivesTheText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text);
}

constexpr Real kInf = std::numeric_limits<Real>::infinity();

// The width is a minimum: 123456789 outgrows kPattern6_3 and is still written whole. A negative
// value that rounds to zero loses its sign, so -0.0001 gives " 0.000". Carries are covered in both
// styles: 9.9996 becomes "10.000", and 9.99995 moves the exponent up to give "1.0000E+001".
INSTANTIATE_TEST_SUITE_P(
    PatternsAndWidths, NumberTextTest,
    ::testing::Values(
        TextCase{12.5L, kPattern8_5e, "1.2500E+001"}, TextCase{0.025L, kPattern8_5e, "2.5000E-002"},
        TextCase{0, kPattern8_5e, "0.0000E+000"}, TextCase{-0.0L, kPattern8_5e, "0.0000E+000"},
        TextCase{0.46291004988627573L, kPattern8_5e, "4.6291E-001"},
        TextCase{-3.5e-7L, kPattern8_5e, "-3.5000E-007"},
        TextCase{9.99995L, kPattern8_5e, "1.0000E+001"},
        TextCase{1e-4940L, kPattern8_5e, "1.0000E-4940"}, TextCase{-10, kPattern6_3, "-10.000"},
        TextCase{-0.0001L, kPattern6_3, " 0.000"}, TextCase{-0.0L, kPattern6_3, " 0.000"},
        TextCase{9.9996L, kPattern6_3, "10.000"}, TextCase{0.2L, kPattern6_3, " 0.200"},
        TextCase{0, kPattern7_3, "  0.000"}, TextCase{12, kPattern9_4, "  12.0000"},
        TextCase{-10.5L, kPattern9_4, " -10.5000"}, TextCase{1500, kPattern9_3, " 1500.000"},
        TextCase{187.5L, kPattern8_3, " 187.500"}, TextCase{1e-9L, kPattern9_3, "    0.000"},
        TextCase{123456789.0L, kPattern6_3, "123456789.000"},
        TextCase{0.5L, kPattern6_3, " 0.500"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The nearest extended value of each of these decimal texts lies just below the half after the
// last kept digit; an exactly rounding printf would round down, the 18-digit rule rounds away
// from zero.
INSTANTIATE_TEST_SUITE_P(EighteenDigitRule, NumberTextTest,
                         ::testing::Values(TextCase{0.0005L, kPattern6_3, " 0.001"},
                                           TextCase{0.0025L, kPattern6_3, " 0.003"},
                                           TextCase{-0.0005L, kPattern6_3, "-0.001"},
                                           TextCase{-0.0075L, kPattern7_3, " -0.008"},
                                           TextCase{0.00015L, kPattern9_4, "   0.0002"},
                                           TextCase{0.0115L, kPattern8_5e, "1.1500E-002"},
                                           TextCase{0.00011115L, kPattern8_5e, "1.1115E-004"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The words are right-aligned in the width of the pattern, 6 characters for kPattern6_3 and 8 for
// the other two.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, NumberTextTest,
    ::testing::Values(TextCase{kInf, kPattern6_3, "   INF"}, TextCase{-kInf, kPattern6_3, "  -INF"},
                      TextCase{std::numeric_limits<Real>::quiet_NaN(), kPattern8_3, "     NAN"},
                      TextCase{kInf, kPattern8_5e, "     INF"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(NumberTextRule, DiffersFromExactRoundingWhereTheRuleMatters) {
    char exact[32];
    // This guards the premise of the test: printf rounds the stored value exactly and gives 0.002,
    // so 0.0025L does lie below the half. Rounded to 18 digits first, it becomes 2.5 x 10^-3
    // exactly, and that half then goes up to 0.003.
    std::snprintf(exact, sizeof exact, "%.3Lf", 0.0025L);
    EXPECT_STREQ(exact, "0.002") << "the test value no longer lies below the half";
    EXPECT_EQ(FormatNumber(0.0025L, kPattern6_3), " 0.003");
}

// The digits hold no point, and the exponent belongs to the first of them: 0.1 is 1.00... x 10^-1.
// The length 18 is passed to the string, so the check does not rely on a terminator.
TEST(NumberTextRule, EighteenDigitsAreRoundedToNearest) {
    const DecimalDigits d = EighteenDigits(0.1L);
    EXPECT_EQ(std::string(d.digits, 18), "100000000000000000");
    EXPECT_EQ(d.exponent, -1);
    const DecimalDigits third = EighteenDigits(1.0L / 3);
    EXPECT_EQ(std::string(third.digits, 18), "333333333333333333");
}

TEST(NumberTextRule, PointWhateverTheLocale) {
    const char* chosen = nullptr;
    // setlocale returns null for a locale that is not installed, so the names are tried until one
    // is accepted.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            chosen = name;
            break;
        }
    // scripts/install-deps.sh generates de_DE.UTF-8, so the test runs on every set-up machine.
    ASSERT_NE(chosen, nullptr) << "no locale with a decimal comma: run scripts/install-deps.sh";
    // The locale is process-wide: both texts are made while it is active, and it is set back
    // before the checks so that later tests run under "C".
    const std::string text = FormatNumber(-10.5L, kPattern9_4);
    const std::string exponent = FormatNumber(0.025L, kPattern8_5e);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, " -10.5000");
    EXPECT_EQ(exponent, "2.5000E-002");
}

} // namespace
} // namespace kvantolab
