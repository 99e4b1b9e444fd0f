// The S/N table against the theory of a uniform quantisation error and against the exact mean
// square error of a sine.
#include "measure/sn_table.h"
#include "test_signals.h"

#include "model/admissible_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::CentredShareOfRange;
using testing::ShareOfRange;
using testing::WindowModel;

std::vector<SnRow> TableOf(const TSignalModel& model) {
    const std::vector<Real> unlimited = UnlimitedSeries(model, kFigureSampleCount);
    return MakeSnTable(model, unlimited, {});
}

const SnRow& RowOf(const std::vector<SnRow>& rows, int bits) {
    return rows.at(static_cast<std::size_t>(bits - kTableFirstBits));
}

TEST(SnTable, RowsForEveryBitCountWithTheConverterRule) {
    const std::vector<SnRow> rows = TableOf(WindowModel(0, 10, 200, 0, 12, true, 4));
    ASSERT_EQ(rows.size(), 23u);
    std::set<int> offered;
    for (const Resolution& r : kResolutions)
        offered.insert(r.bits);
    for (int bits = 2; bits <= 24; ++bits) {
        const SnRow& row = RowOf(rows, bits);
        EXPECT_EQ(row.bits, bits);
        EXPECT_EQ(row.levels, std::int64_t{1} << bits);
        EXPECT_EQ(row.offered, offered.count(bits) == 1) << bits;
        // Bipolar: 2^N values from -U max + dU to U max, dU = 2 U max / 2^N (exact here).
        EXPECT_EQ(row.dU, 24.0L / static_cast<Real>(std::int64_t{1} << bits)) << bits;
        EXPECT_NEAR(static_cast<double>(row.uniformUqEff),
                    static_cast<double>(row.dU) / std::sqrt(12.0), 1e-15);
        EXPECT_NEAR(static_cast<double>(row.lineDb), 6.02 * bits + 1.76, 1e-12);
        const double theory =
            20 * std::log10(std::sqrt(50.0) * std::sqrt(12.0) / static_cast<double>(row.dU));
        EXPECT_NEAR(static_cast<double>(row.theoryDb), theory, 1e-9) << bits;
    }
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const SnRow& r) { return r.offered; }),
              12);
}

TEST(SnTable, OverdriveMarkedPerRow) {
    // |Us| = 10 V about 0 V with U max = 12 V: U min = -12 V + dU lies above -10 V for dU > 2 V.
    const std::vector<SnRow> rows = TableOf(WindowModel(0, 10, 997, 0, 12, true, 8));
    EXPECT_TRUE(RowOf(rows, 2).overdriven); // dU = 6 V
    EXPECT_TRUE(RowOf(rows, 3).overdriven); // dU = 3 V
    for (int bits = 4; bits <= 24; ++bits)
        EXPECT_FALSE(RowOf(rows, bits).overdriven) << bits;
    // Overdrive clips the tops off: the total error holds them, the window's error does not.
    EXPECT_LT(RowOf(rows, 2).totalSnDb, RowOf(rows, 2).snDb);
}

// At phi = 0 the phases of the second's samples are the multiples of 2 pi / 10000, and sin
// takes the same value at j and 5000 - j and the opposite one at -j: the 10 001 samples hold
// only about 2 500 different squared errors, and their mean scatters by about 0.08 dB about the
// uniform theory (0.20 dB at 15 bits). A phase of a quarter of that step, 0.009 degrees, makes
// all 10 000 phases different.
TEST(SnTable, FollowsTheUniformTheoryFromEightToSixteenBits) {
    for (int bits = 8; bits <= 16; ++bits) {
        TSignalModel model = ShareOfRange(0.9L, 997, bits);
        model.Phi = 0.009L;
        const std::vector<SnRow> rows = TableOf(model);
        const SnRow& row = RowOf(rows, bits);
        EXPECT_NEAR(static_cast<double>(row.snDb), static_cast<double>(row.theoryDb), 0.1) << bits;
        EXPECT_FALSE(row.overdriven);
        // Without overdrive the total error is the quantisation error with the opposite sign.
        EXPECT_NEAR(static_cast<double>(row.totalSnDb), static_cast<double>(row.snDb), 1e-9);
    }
}

// The mean of (x - Q(x))^2 over one period of x = c + a sin(theta), Q rounding to multiples of
// dU, in closed form: between two thresholds (k + 1/2) dU the error is c - k dU + a sin(theta),
// whose square integrates to (c - q)^2 theta - 2 a (c - q) cos(theta) + a^2 (theta/2 -
// sin(2 theta)/4). x runs through its values once on [-pi/2, pi/2] and once back.
double SineMeanSquareError(double c, double a, double dU) {
    std::vector<double> edges{-std::numbers::pi / 2};
    for (double k = std::floor((c - a) / dU - 0.5); (k + 0.5) * dU < c + a; k += 1) {
        const double threshold = (k + 0.5) * dU;
        if (threshold > c - a)
            edges.push_back(std::asin((threshold - c) / a));
    }
    edges.push_back(std::numbers::pi / 2);
    double integral = 0;
    for (std::size_t j = 0; j + 1 < edges.size(); ++j) {
        const double t0 = edges[j];
        const double t1 = edges[j + 1];
        const double q = std::nearbyint((c + a * std::sin((t0 + t1) / 2)) / dU) * dU;
        const double d = c - q;
        integral += d * d * (t1 - t0) + 2 * a * d * (std::cos(t0) - std::cos(t1)) +
                    a * a * ((t1 - t0) / 2 - (std::sin(2 * t1) - std::sin(2 * t0)) / 4);
    }
    return integral / std::numbers::pi;
}

// 997 Hz and 10 kHz have no common factor, so the second's samples visit 10 000 evenly spaced
// phases: the measured S/N is that of the whole period. At two and three bits a sine is far
// from a uniform error and the measured S/N departs from 20 lg(U eff sqrt(12) / dU) by the
// amounts of this table (the sine about the middle of the range, filling 90 % of it).
struct Departure {
    int bits;
    double snDb;      // exact S/N of the sine
    double theoryDb;  // 20 lg(U eff sqrt(12) / dU)
    double departure; // snDb - theoryDb
};
const Departure kDepartures[] = {
    {2, 11.356, 11.441, -0.085},
    {3, 17.099, 17.961, -0.862},
    {4, 24.952, 24.415, +0.537},
};

TEST(SnTable, KnownDeparturesAtFewBits) {
    for (const Departure& d : kDepartures) {
        const TSignalModel model = CentredShareOfRange(0.9L, 997, d.bits);
        const std::vector<SnRow> rows = TableOf(model);
        const SnRow& row = RowOf(rows, d.bits);
        const double exactMse =
            SineMeanSquareError(static_cast<double>(model.Uo), static_cast<double>(model.Us),
                                static_cast<double>(row.dU));
        const double meanSquare =
            static_cast<double>(model.Uo * model.Uo + model.Us * model.Us / 2);
        const double exactSn = 10 * std::log10(meanSquare / exactMse);
        EXPECT_NEAR(exactSn, d.snDb, 0.001) << d.bits;
        EXPECT_NEAR(static_cast<double>(row.snDb), d.snDb, 0.01) << d.bits;
        EXPECT_NEAR(static_cast<double>(row.theoryDb), d.theoryDb, 0.001) << d.bits;
        EXPECT_NEAR(static_cast<double>(row.snDb - row.theoryDb), d.departure, 0.01) << d.bits;
        EXPECT_FALSE(row.overdriven);
    }
}

} // namespace
} // namespace kvantolab::measure
