// The CSV tables: their layout, and every number read back to the model's own bits.
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/views.h"
#include "tables/csv_table.h"
#include "tests/tables/parameter_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

using Row = std::vector<std::string>;

// Empty lines stay in the result as empty strings, and Table relies on that to find where a table
// ends. A newline at the very end of the text adds no further line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits at every comma and knows no quoting, so a cell must not contain a comma itself. An empty
// last cell is kept: "n,16," gives "n", "16" and "", which is how the rows without a unit are
// compared below.
Row Cells(const std::string& line) {
    Row cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // For the last cell `comma` is npos; the count is then larger than the rest of the line,
        // and substr cuts it off at the end.
        cells.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos)
            return cells;
        start = comma + 1;
    }
}

// The rows of the table under `title`, checked to start with `header`, up to the empty line.
std::vector<Row> Table(const std::vector<std::string>& lines, const std::string& title,
                       const std::string& header) {
    // The bound keeps lines[i + 1] valid, so a title on the very last line, with no header after
    // it, counts as not found.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != title)
            continue;
        // An EXPECT, since the ASSERT macros return without a value and so can't be used in a
        // function that returns one. The rows are still read after a wrong header.
        EXPECT_EQ(lines[i + 1], header) << title;
        std::vector<Row> rows;
        for (std::size_t j = i + 2; j < lines.size() && !lines[j].empty(); ++j)
            rows.push_back(Cells(lines[j]));
        return rows;
    }
    // The failure is recorded here, but the test goes on with no rows. Callers therefore assert
    // the number of rows before they index into them.
    ADD_FAILURE() << "no table " << title;
    return {};
}

// The text read back as strtold reads it, compared in all 80 bits of the value.
::testing::AssertionResult SameBits(const std::string& text, Real expected) {
    char* end = nullptr;
    const Real read = std::strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return ::testing::AssertionFailure() << "not one number: " << text;
    // Ten bytes hold the 80-bit value; the rest of a long double is padding with no defined
    // content and must stay out of the comparison. Comparing bytes also tells -0 from 0. NaNs are
    // accepted whatever their bits, because the text doesn't carry them.
    if (std::memcmp(&read, &expected, 10) != 0 && !(std::isnan(read) && std::isnan(expected)))
        return ::testing::AssertionFailure() << text << " reads as another value than the model's";
    return ::testing::AssertionSuccess();
}

// The name becomes part of the GoogleTest name, so it has to be unique in the suite and made of
// letters and digits.
struct CsvCase {
    const char* name;
    test::ParameterSet parameters;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CsvCase. It makes a failure show the name of the case.
void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvTables : public ::testing::TestWithParam<CsvCase> {
protected:
    // ModelWith only sets parameters, so Recompute has to run before the tables are made. The two
    // views selected here are the ones the parameter table is expected to name as "U Uq".
    void SetUp() override {
        model = test::ModelWith(GetParam().parameters);
        model.Selection = kShowCurve | kShowErrorStaircase;
        Recompute(model);
        lines = Lines(MakeCsvTables(model));
    }
    TSignalModel model;
    std::vector<std::string> lines;
};

TEST_P(CsvTables, ColumnsReadBackToTheModelsBits) {
    const std::vector<Row> rows = Table(lines, "Plotspalten k = 0 ... 700: t = k * t max / 700",
                                        "k,t / ms,U(t) / V,U2(t) / V,Uq(t) / V,U4(t) / V");
    ASSERT_EQ(rows.size(), 701u);
    const int m = model.SampleCount;
    for (int k = 0; k <= 700; ++k) {
        const Row& row = rows[k];
        ASSERT_EQ(row.size(), 6u) << k;
        EXPECT_EQ(row[0], std::to_string(k));
        // Integer division rounds down to the sample last reached. With m = 50, columns 0 to 13
        // hold sample 0, column 14 begins sample 1 (700 / 700), and column 700 gives sample 50.
        const int hold = k * m / 700; // the sample that the staircase holds at column k
        // Compared bit by bit, so this product has to round just as the written value did: another
        // order of the factors could change the last bit. The factor 1000 turns seconds into
        // milliseconds.
        EXPECT_TRUE(SameBits(row[1], static_cast<Real>(k) * model.TimeStep * 1000)) << k;
        EXPECT_TRUE(SameBits(row[2], model.Curve[k])) << k;
        EXPECT_TRUE(SameBits(row[3], model.Quantised[hold])) << k;
        EXPECT_TRUE(SameBits(row[4], model.SampleError[hold])) << k;
        EXPECT_TRUE(SameBits(row[5], model.CurveError[k])) << k;
    }
}

TEST_P(CsvTables, SamplesReadBackToTheModelsBits) {
    const std::vector<Row> rows =
        Table(lines, "Abtastwerte i = 0 ... M: t = i * T_abt", "i,t / ms,U1 / V,U3 / V,Uq / V");
    // The samples run from 0 to SampleCount inclusive, hence one row more than SampleCount.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(model.SampleCount) + 1);
    for (int i = 0; i <= model.SampleCount; ++i) {
        const Row& row = rows[i];
        ASSERT_EQ(row.size(), 5u) << i;
        EXPECT_EQ(row[0], std::to_string(i));
        // A tolerance instead of equal bits, because 0.1 has no exact binary form and i * 0.1L may
        // round differently from the written time.
        EXPECT_NEAR(std::strtold(row[1].c_str(), nullptr), i * 0.1L, 1e-15L) << i;
        EXPECT_TRUE(SameBits(row[2], model.Samples[i])) << i;
        EXPECT_TRUE(SameBits(row[3], model.Quantised[i])) << i;
        EXPECT_TRUE(SameBits(row[4], model.SampleError[i])) << i;
    }
}

TEST_P(CsvTables, ConverterValuesFiguresAndParameters) {
    const std::string header = "Größe,Wert,Einheit";
    const std::vector<Row> converter = Table(lines, "Wandler-Kennwerte", header);
    ASSERT_EQ(converter.size(), 3u);
    const Real converterValues[] = {model.dU, model.Umin, model.dUq};
    const char* converterNames[] = {"dU", "U min", "|dUq|"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(converter[i][0], converterNames[i]);
        EXPECT_TRUE(SameBits(converter[i][1], converterValues[i])) << converterNames[i];
        EXPECT_EQ(converter[i][2], "V");
    }
    const std::vector<Row> figures = Table(lines, "Kennzahlen", header);
    ASSERT_EQ(figures.size(), 3u);
    // The first two cells are compared with themselves; what this line checks is the unit and that
    // the row has exactly three cells. The name and the number follow separately.
    EXPECT_EQ(figures[0], (Row{figures[0][0], figures[0][1], "V"}));
    EXPECT_EQ(figures[0][0], "U eff");
    EXPECT_TRUE(SameBits(figures[0][1], model.Ueff));
    EXPECT_EQ(figures[1][0], "Uq eff");
    EXPECT_TRUE(SameBits(figures[1][1], model.UqEff));
    EXPECT_EQ(figures[2][0], "S / N");
    EXPECT_TRUE(SameBits(figures[2][1], model.SnDb));
    EXPECT_EQ(figures[2][2], "dB");

    const std::vector<Row> parameters = Table(lines, "Parameter", header);
    ASSERT_EQ(parameters.size(), 11u);
    const Real values[] = {model.Uo,   model.Us,   model.Freq, model.Phi,
                           model.Tmax, model.Tabt, model.Umax};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(SameBits(parameters[i][1], values[i])) << parameters[i][0];
    EXPECT_EQ(parameters[7], (Row{"N", std::to_string(GetParam().parameters.bits), "Bit"}));
    EXPECT_EQ(parameters[8], (Row{"n", std::to_string(model.Nmax + 1), ""}));
    EXPECT_EQ(parameters[9],
              (Row{"Wandler", GetParam().parameters.bipolar ? "bipolar" : "unipolar", ""}));
    EXPECT_EQ(parameters[10], (Row{"Ansichten", "U Uq", ""}));
}

TEST_P(CsvTables, NumbersHaveTwentyOneDigitsAndThePoint) {
    const std::vector<Row> rows =
        Table(lines, "Abtastwerte i = 0 ... M: t = i * T_abt", "i,t / ms,U1 / V,U3 / V,Uq / V");
    ASSERT_FALSE(rows.empty());
    for (const std::string& cell : rows.back()) {
        // The index is a plain integer without point or exponent, so it is left out of the check
        // of the number format.
        if (cell == rows.back()[0])
            continue;
        const std::size_t e = cell.find('e');
        ASSERT_NE(e, std::string::npos) << cell;
        const std::size_t sign = cell[0] == '-' ? 1 : 0;
        EXPECT_EQ(cell[sign + 1], '.') << cell;
        // For -1.25000000000000000000e+00 the 'e' is at position 23; less the sign and the point
        // that leaves 21 digits.
        EXPECT_EQ(e - sign - 1, 21u) << cell; // 21 digits around the point
    }
}

// The values follow the member order of ParameterSet: uo, us, freq, phi, tmaxItem, umax, bits,
// bipolar. In NoQuantisationError the signal stays between -10.1 and -9.9 V, below the unipolar
// range, so each sample is limited to 0 and the infinite S / N has to survive the round trip too.
INSTANTIATE_TEST_SUITE_P(
    ParameterSets, CsvTables,
    ::testing::Values(CsvCase{"Defaults", {0, 10, 200, 0, 5, 12, 4, true}},
                      CsvCase{"OverdrivenUnipolar", {0, 10, 200, 0, 5, 12, 4, false}},
                      CsvCase{"FastPhaseShifted24Bits",
                              {1.25L, 3.5L, 4000, -37.5L, 10, 5, 24, true}},
                      CsvCase{"ShortRangeTwoBits", {-2, 0.1L, 100, 180, 0, 0.1L, 2, true}},
                      CsvCase{"FourMilliseconds", {5, 10, 1500, 90, 4, 12, 8, true}},
                      CsvCase{"NoQuantisationError", {-10, 0.1L, 200, 0, 5, 12, 4, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvTablesNoError, SignalToNoiseIsWrittenAsInfinity) {
    // Every sample limited to 0 in the unipolar range: Uq eff is 0.
    TSignalModel model;
    SetModelDefaults(model);
    model.Uo = -10;
    model.Us = 0.1L;
    ApplyPolarity(model, false);
    Recompute(model);
    ASSERT_EQ(model.UqEff, 0);
    // The newlines on both sides tie the match to a whole line, so a longer row that merely
    // contains this text doesn't count.
    EXPECT_NE(MakeCsvTables(model).find("\nS / N,inf,dB\n"), std::string::npos);
}

} // namespace
} // namespace kvantolab
