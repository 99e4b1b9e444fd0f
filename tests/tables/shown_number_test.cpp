/*
 * Compares FixedText and SignificantText with Qt's 'f' and 'g' number forms, character by
 * character. Values() builds one large list of doubles: special values, converter steps, rounding
 * ties with their neighbours, and random numbers. Both tests run through the same list with
 * several precisions, so a difference in rounding, in the choice of exponent form or in the sign
 * of zero shows up as a differing text.
 */
#include "tables/shown_number.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

// The Messplatz's number texts of the core against the texts that the desktop window has always
// shown: Qt's QString::number.
namespace kvantolab {
namespace {

std::vector<double> Values() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.125,
                                  -0.125,
                                  0.375,
                                  2.675,
                                  0.005,
                                  -0.005,
                                  0.0049999999999999999,
                                  9.995,
                                  9.9995,
                                  99.995,
                                  1234.5,
                                  12345.0,
                                  99995.0,
                                  0.0001,
                                  0.00001,
                                  0.000099995,
                                  1e-300,
                                  5e-324,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // The converter's steps 2 U max / 2^N and U max / (2^N - 1): ties of four digits (10/128 =
    // 0.078125) among them.
    for (int umax = 1; umax <= 1000; ++umax)
        for (int bits = 1; bits <= 24; ++bits) {
            // umax counts tenths of a volt, 0.1 to 100 V. umax = 50 with 7 bits gives 10 / 128,
            // the tie named above.
            values.push_back(2.0 * umax / 10 / std::ldexp(1.0, bits));
            // bits starts at 1, so the divisor is at least 1.
            values.push_back(umax / 10.0 / (std::ldexp(1.0, bits) - 1));
        }
    // Ties and near-ties of two decimals: k/8 and its neighbours.
    for (int k = -4000; k <= 4000; ++k) {
        // Eighths are exact in binary, so 0.125 is a true tie at two decimals. The neighbouring
        // doubles lie just below and above it and must round to their own side.
        const double tie = k / 8.0;
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 1e300));
        values.push_back(std::nextafter(tie, -1e300));
    }
    // The fixed seed repeats the same numbers on each call, so a failure can be reproduced.
    std::mt19937_64 engine(31);
    std::uniform_real_distribution<double> decibels(-300.0, 200.0);
    std::uniform_int_distribution<int> exponent(-1074, 1023);
    for (int i = 0; i < 100'000; ++i) {
        values.push_back(decibels(engine));
        // Even i use the full range of exponents down to the subnormals; odd i divide by 30 and
        // stay between -35 and 34, where fixed notation is common.
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-2, 2)(engine),
                                    exponent(engine) / (i % 2 == 0 ? 1 : 30)));
    }
    return values;
}

TEST(ShownNumber, FixedTextIsQtsFixedForm) {
    int failures = 0;
    for (const double value : Values())
        for (const int decimals : {0, 1, 2, 4}) {
            const std::string expected = QString::number(value, 'f', decimals).toStdString();
            const std::string actual = FixedText(value, decimals);
            // Every mismatch is counted, but only the first ten are printed. Comparing texts lets
            // NaN and -0 be checked like other values.
            if (expected != actual && ++failures <= 10)
                ADD_FAILURE() << value << " with " << decimals << " decimals: expected " << expected
                              << ", got " << actual;
        }
    EXPECT_EQ(failures, 0);
}

TEST(ShownNumber, SignificantTextIsQtsGeneralForm) {
    int failures = 0;
    for (const double value : Values())
        for (const int digits : {1, 2, 4, 6, 10}) {
            const std::string expected = QString::number(value, 'g', digits).toStdString();
            const std::string actual = SignificantText(value, digits);
            // The && increases the counter only when the texts differ, so its final value is the
            // full number of mismatches.
            if (expected != actual && ++failures <= 10)
                ADD_FAILURE() << value << " with " << digits << " digits: expected " << expected
                              << ", got " << actual;
        }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace kvantolab
