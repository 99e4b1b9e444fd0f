// The measurement as bytes: what the station's worker writes, the page reads back with every
// real's bits, every flag and text; bytes of another layout are refused whole.
#include "web/plots/measurement_bytes.h"

#include "tests/measure/test_signals.h"

#include <gtest/gtest.h>

#include <limits>

namespace kvantolab {
namespace {

using measure::testing::ShareOfRange;

// An ASSERT in a void helper leaves the helper, not the test, so the size check guards the
// indexing below while the caller goes on with its other fields.
void ExpectSameReals(const std::vector<Real>& a, const std::vector<Real>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(SameBits(a[i], b[i])) << what << ' ' << i;
}

void ExpectSameMeasurement(const measure::Measurement& a, const measure::Measurement& b) {
    // Without equal row counts the loop would index past the end of b.table.
    ASSERT_EQ(a.table.size(), b.table.size());
    for (std::size_t i = 0; i < a.table.size(); ++i) {
        const measure::SnRow& x = a.table[i];
        const measure::SnRow& y = b.table[i];
        EXPECT_EQ(x.bits, y.bits);
        EXPECT_EQ(x.levels, y.levels);
        EXPECT_EQ(x.offered, y.offered);
        EXPECT_EQ(x.overdriven, y.overdriven);
        // The position in the list is what a failure prints: "row 3" is snDb, counted from 0. Both
        // lists have to keep the same order.
        ExpectSameReals({x.dU, x.uqEff, x.uniformUqEff, x.snDb, x.totalSnDb, x.theoryDb, x.lineDb},
                        {y.dU, y.uqEff, y.uniformUqEff, y.snDb, y.totalSnDb, y.theoryDb, y.lineDb},
                        "row");
    }
    const measure::SeriesFigures& f = a.figures;
    const measure::SeriesFigures& g = b.figures;
    // The five figures are followed by the full scale and the floor, so "figures 5" and "figures
    // 6" are fields of the measurement itself.
    ExpectSameReals({f.uqEff, f.snDb, f.totalEff, f.totalSnDb, f.ueff, a.fullScale, a.floorDb},
                    {g.uqEff, g.snDb, g.totalEff, g.totalSnDb, g.ueff, b.fullScale, b.floorDb},
                    "figures");
    EXPECT_EQ(f.overdriven, g.overdriven);
    EXPECT_EQ(a.windowName, b.windowName);
    ExpectSameReals(a.quantisedDb, b.quantisedDb, "quantised");
    ExpectSameReals(a.errorDb, b.errorDb, "error");
    ExpectSameReals({a.sound.gain, a.sound.appliedBoostDb}, {b.sound.gain, b.sound.appliedBoostDb},
                    "sound");
    EXPECT_EQ(a.sound.clipped, b.sound.clipped);
}

TEST(MeasurementBytes, ReadBackAsTheStationMeasured) {
    // One station measures both signals. The array below holds measurements of its own, so the
    // second Update cannot change the first result.
    measure::MeasurementStation station;
    // Whole periods (rectangular window) and not (Kaiser), overdriven, dither and boost.
    const measure::Measurement measured[] = {
        station.Update(ShareOfRange(0.9L, 1000, 8), {}),
        station.Update(ShareOfRange(1.3L, 997.3L, 3), {measure::DitherKind::Triangular, 40}),
    };
    for (const measure::Measurement& m : measured) {
        // The size checked below is 102068 bytes plus the window's name. A row's 84 bytes are
        // seven reals of 10 and 14 for bits, levels and two flags; 51 are five figures and a flag,
        // 20 the full scale and the floor. The name and each level list have a 4-byte count in
        // front, and 21 are the sound's two reals and its flag.
        const std::vector<std::uint8_t> bytes = web::MeasurementBytes(m);
        // 23 rows, 2 x 5001 levels, the name: the layout's sizes add up.
        EXPECT_EQ(bytes.size(),
                  12 + 23 * 84 + 51 + 20 + 4 + m.windowName.size() + 2 * (4 + 50010) + 21);
        const std::optional<measure::Measurement> read = web::ReadMeasurementBytes(bytes);
        ASSERT_TRUE(read.has_value());
        ExpectSameMeasurement(m, *read);
    }
    // Makes sure that the two signals really took different windows; with the same one, the names'
    // lengths and texts would be tried just once.
    EXPECT_NE(measured[0].windowName, measured[1].windowName);
}

TEST(MeasurementBytes, KeepInfinitiesAndNan) {
    // Built by hand, not by a station: the reader has to accept one row and three levels as well
    // as the usual 23 and 5001.
    measure::Measurement m;
    m.table.resize(1);
    m.table[0].snDb = std::numeric_limits<Real>::infinity();
    m.table[0].totalSnDb = std::numeric_limits<Real>::quiet_NaN();
    // Values that a detour through double or a comparison with == would hide: -0 equals 0, and the
    // smallest subnormal real becomes 0 as a double.
    m.quantisedDb = {-std::numeric_limits<Real>::infinity(), -0.0L,
                     std::numeric_limits<Real>::denorm_min()};
    const std::optional<measure::Measurement> read =
        web::ReadMeasurementBytes(web::MeasurementBytes(m));
    ASSERT_TRUE(read.has_value());
    ExpectSameMeasurement(m, *read);
}

TEST(MeasurementBytes, OtherBytesAreRefused) {
    measure::MeasurementStation station;
    const std::vector<std::uint8_t> bytes =
        web::MeasurementBytes(station.Update(ShareOfRange(0.5L, 440, 4), {}));
    // The unchanged bytes are accepted, so each refusal below comes from the one change made to a
    // copy.
    ASSERT_TRUE(web::ReadMeasurementBytes(bytes).has_value());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases{{"nothing", {}}};
    cases.push_back({"one byte short", {bytes.begin(), bytes.end() - 1}});
    cases.push_back({"half", {bytes.begin(), bytes.begin() + bytes.size() / 2}});
    std::vector<std::uint8_t> longer = bytes;
    // The reader must use up the bytes exactly; a valid measurement with something behind it is
    // refused too.
    longer.push_back(0);
    cases.push_back({"one byte more", longer});
    std::vector<std::uint8_t> magic = bytes;
    magic[0] = 'X';
    cases.push_back({"another magic", magic});
    std::vector<std::uint8_t> version = bytes;
    // The version follows the four bytes of the magic.
    version[4] = 2;
    cases.push_back({"another version", version});
    std::vector<std::uint8_t> rows = bytes;
    // The row count stands in bytes 8 to 11, low byte first. With 24 instead of 23 the table would
    // claim 84 bytes that belong to what follows it.
    rows[8] = 24; // one row more than there are
    cases.push_back({"more rows", rows});
    std::vector<std::uint8_t> flag = bytes;
    // Byte 24: the 12 bytes of the header, then the 12 that precede this flag in its row.
    flag[12 + 12] = 2; // the first row's "offered"
    cases.push_back({"a flag neither 0 nor 1", flag});
    std::vector<std::uint8_t> huge = bytes;
    // A count of 4294967295 rows stands for about 361 GB, a size that does not fit into 32 bits.
    // It has to be refused against the bytes at hand, before memory is asked for.
    huge[8] = huge[9] = huge[10] = huge[11] = 0xFF;
    cases.push_back({"4 billion rows", huge});
    for (const Case& c : cases)
        EXPECT_FALSE(web::ReadMeasurementBytes(c.bytes).has_value()) << c.what;
}

} // namespace
} // namespace kvantolab
