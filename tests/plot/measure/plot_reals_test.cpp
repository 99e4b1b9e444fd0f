// The plots' rounding of reals, for both kinds of the model's real: the x87 long double and
// SoftExtended, which WebAssembly uses, must round as the C library rounds a long double
// (std::lround, std::floor, std::ceil, std::isfinite), or a plot's pixels would move.
#include "model/extended/soft_extended.h"
#include "plot/measure/plot_reals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kvantolab {
namespace {

using Limits = std::numeric_limits<long double>;

bool SameValue(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// Halves and their neighbours, integers, zeros of both signs, tiny values, values near the
// bounds of the rounding, the infinities and a NaN.
std::vector<long double> Cases() {
    std::vector<long double> cases{0.0L,
                                   -0.0L,
                                   Limits::denorm_min(),
                                   -Limits::min(),
                                   Limits::infinity(),
                                   -Limits::infinity(),
                                   Limits::quiet_NaN()};
    for (const long double base : {0.0L, 1.0L, 2.0L, 3.0L, 7.0L, 20.0L, 332.0L, 1e6L,
                                   4503599627370496.0L, 1152921504606846976.0L}) {
        for (const long double offset : {0.0L, 0.25L, 0.5L, 0.75L}) {
            const long double x = base + offset;
            for (const long double v : {x, std::nextafter(x, 0.0L), std::nextafter(x, 1e30L)}) {
                cases.push_back(v);
                cases.push_back(-v);
            }
        }
    }
    // Random values of the sizes the plots round: pixels, dB, dB over 20.
    std::mt19937_64 engine(20261216);
    std::uniform_real_distribution<long double> wide(-1000, 1000);
    for (int i = 0; i < 20000; ++i)
        cases.push_back(wide(engine));
    for (int i = 0; i < 2000; ++i) // exact halves and quarters
        cases.push_back(static_cast<long double>(static_cast<int>(wide(engine) * 4)) / 4);
    return cases;
}

template <typename R> void ExpectRoundsAsTheCLibrary(const char* kind) {
    for (const long double x : Cases()) {
        const R real = R(x);
        EXPECT_EQ(measureplot::IsFinite(real), static_cast<bool>(std::isfinite(x))) << kind << x;
        if (!std::isfinite(x))
            continue;
        EXPECT_EQ(measureplot::RoundHalfAway(real), std::lround(x)) << kind << ' ' << x;
        EXPECT_TRUE(SameValue(static_cast<long double>(measureplot::Floor(real)), std::floor(x)))
            << kind << ' ' << x;
        EXPECT_TRUE(SameValue(static_cast<long double>(measureplot::Ceil(real)), std::ceil(x)))
            << kind << ' ' << x;
    }
    // Beyond 2^62 and at the infinities Floor and Ceil give x back.
    for (const long double x : {9223372036854775808.0L, -1e30L, Limits::infinity()}) {
        EXPECT_TRUE(SameValue(static_cast<long double>(measureplot::Floor(R(x))), x)) << kind;
        EXPECT_TRUE(SameValue(static_cast<long double>(measureplot::Ceil(R(x))), x)) << kind;
    }
    EXPECT_TRUE(std::isnan(static_cast<long double>(measureplot::Floor(R(Limits::quiet_NaN())))));
}

TEST(PlotReals, RoundAsTheCLibraryRoundsALongDouble) {
    ExpectRoundsAsTheCLibrary<long double>("long double");
    ExpectRoundsAsTheCLibrary<SoftExtended>("SoftExtended");
}

} // namespace
} // namespace kvantolab
