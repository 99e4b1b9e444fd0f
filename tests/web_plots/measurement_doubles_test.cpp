// The measurement as the station's worker's doubles: the plots' fields read back as those
// doubles' values; doubles of another layout are refused whole.
#include "web/plots/measurement_doubles.h"

#include "tests/measure/test_signals.h"
#include "tests/web_plots/plot_doubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kvantolab {
namespace {

using measure::testing::ShareOfRange;

// The real as the worker hands it over: rounded to the nearest double.
bool AsDouble(Real read, Real measured) {
    // The way back from double to long double is exact, so the one rounding is that of the cast to
    // double.
    const long double rounded = static_cast<double>(measured);
    // A NaN matches whatever its bits, everything else bit by bit, the sign of a zero included.
    return SameBits(read, rounded) || (std::isnan(read) && std::isnan(rounded));
}

TEST(MeasurementDoubles, ReadBackTheValuesThePlotsRead) {
    measure::MeasurementStation station;
    const measure::Measurement measured[] = {
        station.Update(ShareOfRange(0.9L, 1000, 8), {}),
        station.Update(ShareOfRange(1.3L, 997.3L, 3), {measure::DitherKind::Triangular, 0}),
    };
    for (const measure::Measurement& m : measured) {
        const std::vector<double> doubles = test::PlotDoubles(m);
        // 10143 doubles: the row count, 23 rows of six, the floor, the bin count and two lists of
        // 5001. The lists share the one count.
        EXPECT_EQ(doubles.size(), 1 + 23 * 6 + 2 + 2 * 5001U);
        // The window's name travels beside the doubles, which have no place for a text.
        const std::optional<measure::Measurement> read =
            web::ReadPlotDoubles(doubles, m.windowName);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->table.size(), m.table.size());
        for (std::size_t i = 0; i < m.table.size(); ++i) {
            const measure::SnRow& a = read->table[i];
            const measure::SnRow& b = m.table[i];
            // Compared are the six fields of a row that PlotDoubles writes; dU, levels, offered
            // and the noise voltages are not among the doubles.
            EXPECT_EQ(a.bits, b.bits);
            EXPECT_EQ(a.overdriven, b.overdriven);
            EXPECT_TRUE(AsDouble(a.snDb, b.snDb) && AsDouble(a.totalSnDb, b.totalSnDb) &&
                        AsDouble(a.theoryDb, b.theoryDb) && AsDouble(a.lineDb, b.lineDb))
                << i;
        }
        EXPECT_TRUE(AsDouble(read->floorDb, m.floorDb));
        EXPECT_EQ(read->windowName, m.windowName);
        // Both sizes are asserted because the loop below indexes all four lists by the length of
        // one.
        ASSERT_EQ(read->quantisedDb.size(), m.quantisedDb.size());
        ASSERT_EQ(read->errorDb.size(), m.errorDb.size());
        for (std::size_t k = 0; k < m.quantisedDb.size(); ++k)
            EXPECT_TRUE(AsDouble(read->quantisedDb[k], m.quantisedDb[k]) &&
                        AsDouble(read->errorDb[k], m.errorDb[k]))
                << k;
    }
}

TEST(MeasurementDoubles, OtherLayoutsAreRefused) {
    measure::MeasurementStation station;
    const std::vector<double> doubles =
        test::PlotDoubles(station.Update(ShareOfRange(0.5L, 440, 4), {}));
    // Shows that the doubles are accepted with this name, so that the cases below fail by their
    // changed value or length alone.
    ASSERT_TRUE(web::ReadPlotDoubles(doubles, "Rechteckfenster").has_value());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::size_t at; // the value changed, or the length for the cut ones
        double value;
        bool cut;
    };
    // The index of the bin count, 140: the row count at 0, the rows at 1 to 138, the floor at 139.
    // Used as a length it cuts the doubles just before the count.
    const std::size_t bins = 1 + 23 * 6 + 1;
    // Index 1 is the first row's bits, index 6 its overdriven flag, the last of the six. Counts
    // have to be checked as doubles before they become integers: 22.5 would be cut to 22, and
    // converting NaN, infinity or a number out of range is undefined in C++.
    const Case cases[] = {
        {"nothing", 0, 0, true},
        {"one short", doubles.size() - 1, 0, true},
        {"only the table", bins, 0, true},
        {"rows: a fraction", 0, 22.5, false},
        {"rows: NaN", 0, nan, false},
        {"rows: negative", 0, -1, false},
        {"rows: one more", 0, 24, false},
        {"rows: one less", 0, 22, false},
        {"bits: a fraction", 1, 2.5, false},
        {"bits: NaN", 1, nan, false},
        {"overdriven: 2", 6, 2, false},
        {"overdriven: NaN", 6, nan, false},
        {"bins: one more", bins, 5002, false},
        {"bins: infinite", bins, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the changes do not add up.
        std::vector<double> changed = doubles;
        if (c.cut)
            changed.resize(c.at);
        else
            changed[c.at] = c.value;
        EXPECT_FALSE(web::ReadPlotDoubles(changed, "Rechteckfenster").has_value()) << c.what;
    }
    std::vector<double> longer = doubles;
    // Every count is right here; what is wrong is the one double left over at the end.
    longer.push_back(0);
    EXPECT_FALSE(web::ReadPlotDoubles(longer, "Rechteckfenster").has_value());
}

} // namespace
} // namespace kvantolab
