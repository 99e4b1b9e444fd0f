#include "model/extended/number_texts.h"
#include "native_bits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

// The exact and the spreadsheet tables' number texts of SoftExtended against libstdc++'s
// std::to_chars for this machine's x87 long double.
namespace kvantolab::testing {
namespace {

std::string NativeText(long double x, std::chars_format format, int precision) {
    char text[128];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, x, format, precision);
    return std::string(text, result.ptr);
}

// The two forms the tables use: 21 significant digits, and at most 10 in the general form.
void ExpectSameTexts(long double x) {
    ASSERT_EQ(ScientificText(Soft(x), 21), NativeText(x, std::chars_format::scientific, 20))
        << Hex(Soft(x));
    ASSERT_EQ(GeneralText(Soft(x), 10), NativeText(x, std::chars_format::general, 10))
        << Hex(Soft(x));
}

TEST(SoftExtendedNumberTexts, EqualToCharsOnRandomValues) {
    RandomOperands random(31);
    for (int i = 0; i < 4'000 / kOperandShare; ++i) {
        const SoftExtended x = random.Any();
        const long double native = Native(x);
        if (std::isnan(native) || (x.BiasedExponent() == 0 && (x.Significand() >> 63) != 0))
            continue; // no table holds a NaN; a pseudo-denormal reads otherwise
        if (std::isinf(native)) {
            EXPECT_EQ(ScientificText(x, 21), native < 0 ? "-inf" : "inf");
            continue;
        }
        ExpectSameTexts(native);
    }
}

// Short decimals and integers meet the ties of the 10th and the 21st digit, and the edges
// where the general form changes between fixed and exponent (1e-5, 1e10) or rounding carries.
TEST(SoftExtendedNumberTexts, EqualToCharsOnTiesAndEdges) {
    std::mt19937_64 engine(32);
    for (int i = 0; i < 100'000 / kOperandShare; ++i) {
        const std::uint64_t n = engine() >> (engine() % 64);
        const int shift = static_cast<int>(engine() % 120) - 60;
        ExpectSameTexts((engine() & 1 ? -1 : 1) * std::ldexp(static_cast<long double>(n), shift));
    }
    for (const long double x : {0.0L,
                                -0.0L,
                                1.0L,
                                0.5L,
                                0.0001L,
                                0.00009999999999L,
                                0.000099999999995L,
                                9999999999.0L,
                                9999999999.5L,
                                10000000000.0L,
                                12345678905.0L,
                                0.12345678905L,
                                1e-5L,
                                1e300L,
                                -2.5e-310L,
                                123456789012345678901234.0L,
                                0.1L,
                                1.0L / 3,
                                2.0L / 3,
                                1e4000L}) {
        ExpectSameTexts(x);
        ExpectSameTexts(-x);
    }
}

} // namespace
} // namespace kvantolab::testing
