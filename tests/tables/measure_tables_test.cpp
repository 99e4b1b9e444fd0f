// The measuring station's tables: the S/N table and the spectrum as exact CSV, the S/N table in
// the clipboard's tab-separated form; every number read back to the measurement's own bits.
#include "tables/measure/measure_tables.h"
#include "tests/measure/test_signals.h"
#include "tests/tables/table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

namespace kvantolab {
namespace {

using measure::testing::ShareOfRange;

// In the order of the columns. The tests address columns by position: 2 to 8 are the seven
// measured or calculated numbers, 9 and 10 the answers "ja" or "nein".
constexpr const char* kSnHeader[] = {"N",
                                     "n",
                                     "dU / V",
                                     "Uq eff / V",
                                     "dU / √12 / V",
                                     "S/N / dB",
                                     "S/N gegen Gesamtfehler / dB",
                                     "20·lg(U eff·√12 / dU) / dB",
                                     "6.02·N + 1.76 / dB",
                                     "in der Liste",
                                     "übersteuert"};

// Each call uses a fresh station, so no result depends on an earlier measurement. The measurement
// is returned by value and outlives the local station.
measure::Measurement Measured(const TSignalModel& model) {
    measure::MeasurementStation station;
    return station.Update(model, measure::StationSettings{});
}

// One digit, the point, 20 more digits and the exponent: 21 significant digits.
const std::regex kTwentyOneDigits("-?[0-9]\\.[0-9]{20}e[+-][0-9]{2,4}");

// Same value in all 80 bits.
bool SameBits(long double a, long double b) {
    // Only ten bytes, because the padding after the 80-bit value has no defined content. Unlike
    // ==, this tells -0 from 0; two infinities of the same sign are equal.
    return std::memcmp(&a, &b, 10) == 0;
}

// The bit counts expected to have "ja" in the column "in der Liste". The table also has rows for
// the counts between them, such as 9 or 11, and those must say "nein".
bool Offered(int bits) {
    for (const int offered : {2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24})
        if (bits == offered)
            return true;
    return false;
}

TEST(SnTableCsv, HeaderThenOneRowPerNWithTheMeasurementsBits) {
    // 90 % of the 8-bit range overdrives the converters with 2 ... 4 bits.
    const measure::Measurement m = Measured(ShareOfRange(0.9L, 997, 8));
    const std::string csv = MakeSnTableCsv(m);
    const test::TableText table = test::SplitTable(csv, ',');
    // One header and the 23 rows for N = 2 to 24.
    ASSERT_EQ(table.size(), 24u);
    ASSERT_EQ(table[0].size(), 11u);
    for (std::size_t c = 0; c < 11; ++c)
        EXPECT_EQ(table[0][c], kSnHeader[c]);
    for (int bits = 2; bits <= 24; ++bits) {
        SCOPED_TRACE(bits);
        // The text has the header in row 0 and the measurement doesn't, so the two indices differ
        // by one: N = 2 is table[1] here and m.table[0] in the measurement.
        const std::vector<std::string>& cells = table[static_cast<std::size_t>(bits - 1)];
        const measure::SnRow& row = m.table[static_cast<std::size_t>(bits - 2)];
        ASSERT_EQ(cells.size(), 11u);
        EXPECT_EQ(cells[0], std::to_string(bits));
        EXPECT_EQ(cells[1], std::to_string(1LL << bits));
        const Real values[] = {row.dU,        row.uqEff,    row.uniformUqEff, row.snDb,
                               row.totalSnDb, row.theoryDb, row.lineDb};
        for (std::size_t v = 0; v < 7; ++v) {
            // The pattern admits no "inf" or "nan", so with this signal all seven values have to
            // be finite as well as fully written out.
            EXPECT_TRUE(std::regex_match(cells[2 + v], kTwentyOneDigits)) << cells[2 + v];
            const std::optional<long double> read = test::ExactNumber(cells[2 + v]);
            ASSERT_TRUE(read) << cells[2 + v];
            EXPECT_TRUE(SameBits(*read, values[v])) << cells[2 + v];
        }
        // The textbook line from the formula; dU / sqrt(12) from dU.
        EXPECT_NEAR(static_cast<double>(*test::ExactNumber(cells[8])), 6.02 * bits + 1.76, 1e-12);
        EXPECT_NEAR(static_cast<double>(*test::ExactNumber(cells[4]) * std::sqrt(12.0L) /
                                        *test::ExactNumber(cells[2])),
                    1, 1e-15);
        EXPECT_EQ(cells[9], Offered(bits) ? "ja" : "nein");
        // The signal is the same in every row while the converter changes, so the answer switches
        // between N = 4 and N = 5. Another share of the range in the call above would move that
        // limit.
        EXPECT_EQ(cells[10], bits <= 4 ? "ja" : "nein");
    }
    EXPECT_EQ(csv.back(), '\n');
}

TEST(SnTableTabSeparated, SameCellsAsTheClipboardWritesThem) {
    const measure::Measurement m = Measured(ShareOfRange(0.9L, 997, 8));
    const test::TableText table = test::SplitTable(MakeSnTableTabSeparated(m), '\t');
    ASSERT_EQ(table.size(), 24u);
    for (std::size_t c = 0; c < 11; ++c)
        EXPECT_EQ(table[0][c], kSnHeader[c]);
    // Row 0 is the header, so row r of the text belongs to m.table[r - 1].
    for (std::size_t r = 1; r < table.size(); ++r) {
        const measure::SnRow& row = m.table[r - 1];
        ASSERT_EQ(table[r].size(), 11u);
        const std::optional<long double> sn = test::GermanNumber(table[r][5]);
        ASSERT_TRUE(sn) << table[r][5];
        // This form is rounded to at most ten significant digits, so the number can't be compared
        // by its bits as in the CSV test.
        EXPECT_TRUE(test::EqualAtTenDigits(*sn, row.snDb)) << table[r][5];
        EXPECT_LE(test::SignificantDigits(table[r][5]), 10);
    }
    const std::string sylk = MakeSnTableSylk(m);
    // rfind with position 0 looks only at the start of the text, so this tests for a prefix.
    EXPECT_EQ(sylk.rfind("ID;P", 0), 0u);
    // The header is row Y1 and N = 2 is row Y2, so N = 24 stands in row Y24, column X1. Finding it
    // shows that the last row was written.
    EXPECT_NE(sylk.find("C;Y24;X1;K24\n"), std::string::npos);
    EXPECT_EQ(sylk.substr(sylk.size() - 2), "E\n");
}

TEST(SnTableSpreadsheetFile, TheClipboardsCellsWithSemicolonsAfterAByteOrderMark) {
    const measure::Measurement m = Measured(ShareOfRange(0.9L, 997, 8));
    const std::string file = MakeSnTableSpreadsheetFile(m);
    // The three bytes are the UTF-8 byte order mark, which tells a spreadsheet how to read the √
    // and ü of the header. An ASSERT, because the next line cuts off exactly these three bytes.
    ASSERT_EQ(file.rfind("\xEF\xBB\xBF", 0), 0u);
    const test::TableText table = test::SplitTable(file.substr(3), ';');
    const test::TableText clipboard = test::SplitTable(MakeSnTableTabSeparated(m), '\t');
    ASSERT_EQ(table.size(), 24u);
    // Compares all cells including the header, which therefore needs no check of its own here. The
    // separator is a semicolon because the German number form uses the comma as its decimal sign.
    EXPECT_EQ(table, clipboard);
    for (std::size_t r = 1; r < table.size(); ++r) {
        const measure::SnRow& row = m.table[r - 1];
        const std::optional<long double> dU = test::GermanNumber(table[r][2]);
        ASSERT_TRUE(dU) << table[r][2];
        EXPECT_TRUE(test::EqualAtTenDigits(*dU, row.dU)) << table[r][2];
        EXPECT_EQ(table[r][9], Offered(row.bits) ? "ja" : "nein");
    }
    EXPECT_EQ(file.back(), '\n');
}

TEST(SpectrumCsv, HeaderThenOneRowPerHertzWithMinusInfinityForNoPower) {
    // Filled by hand without a station, so that the expected texts are known exactly. The 5001
    // entries are the bins 0 to 5000, one for each hertz.
    measure::Measurement m;
    const Real inf = std::numeric_limits<Real>::infinity();
    m.quantisedDb.assign(5001, -inf);
    m.errorDb.assign(5001, -inf);
    // These three levels are exact in binary, so all 21 digits of their texts are certain. Bin b
    // stands in row b + 1, after the header: bin 1000 is read from table[1001], and bin 3000 of
    // the error from table[3001].
    m.quantisedDb[0] = -6;
    m.quantisedDb[1000] = 0.5L;
    m.errorDb[3000] = -100.25L;
    const test::TableText table = test::SplitTable(MakeSpectrumCsv(m), ',');
    ASSERT_EQ(table.size(), 5002u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"f / Hz", "quantisiert / dB",
                                                  "Quantisierungsfehler / dB"}));
    for (int bin = 0; bin <= 5000; ++bin)
        EXPECT_EQ(table[static_cast<std::size_t>(bin + 1)][0], std::to_string(bin));
    EXPECT_EQ(table[1][1], "-6.00000000000000000000e+00");
    EXPECT_EQ(table[1001][1], "5.00000000000000000000e-01");
    EXPECT_EQ(table[3001][2], "-1.00250000000000000000e+02");
    // Bin 1 kept its initial -inf, as did the last bin, 5000, in the line after this.
    EXPECT_EQ(table[2][1], "-inf");
    EXPECT_EQ(table[5001][2], "-inf");
}

TEST(SpectrumCsv, LevelsOfAMeasurementReadBackExactly) {
    // A constant on a level of the converter: the error has no power in any bin.
    TSignalModel model = ShareOfRange(0.9L, 1000, 4);
    model.Us = 0;
    // With Us = 0 the signal is just Uo, and seven whole steps above Umin is a value the converter
    // represents without error.
    model.Uo = model.Umin + 7 * model.dU;
    const measure::Measurement silent = Measured(model);
    const test::TableText quiet = test::SplitTable(MakeSpectrumCsv(silent), ',');
    ASSERT_EQ(quiet.size(), 5002u);
    // An ASSERT ends the test at the first wrong bin; otherwise one fault could print up to 5001
    // failures.
    for (std::size_t r = 1; r < quiet.size(); ++r)
        ASSERT_EQ(quiet[r][2], "-inf") << r;

    const measure::Measurement m = Measured(ShareOfRange(0.9L, 997.5L, 8));
    const test::TableText table = test::SplitTable(MakeSpectrumCsv(m), ',');
    ASSERT_EQ(table.size(), 5002u);
    // Checks every 97th bin, 0 to 4947, which makes 52 bins spread over the whole spectrum.
    for (std::size_t bin = 0; bin <= 5000; bin += 97) {
        EXPECT_TRUE(SameBits(*test::ExactNumber(table[bin + 1][1]), m.quantisedDb[bin])) << bin;
        EXPECT_TRUE(SameBits(*test::ExactNumber(table[bin + 1][2]), m.errorDb[bin])) << bin;
    }
}

} // namespace
} // namespace kvantolab
