// The spreadsheet forms of the tables: the number form, and the same cells as the exact CSV.
#include "model/recompute.h"
#include "plot/diagram.h"
#include "tables/csv_table.h"
#include "tables/spreadsheet_number.h"
#include "tables/spreadsheet_table.h"
#include "tests/tables/parameter_set.h"
#include "tests/tables/table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace kvantolab {
namespace {

// The name ends up in the generated test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct NumberCase {
    const char* name;
    Real value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class SpreadsheetNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SpreadsheetNumber, HasTenDigitsAtMostAndTheComma) {
    EXPECT_EQ(SpreadsheetNumberText(GetParam().value), GetParam().text);
}

constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

// The cases pin down where the form changes: 0.0001 is still written plainly, 0.00001 takes an
// exponent, and so does a value that needs more than ten digits before the comma. The digits are
// rounded before that choice: 9999999999.5 becomes 10000000000, which has eleven digits, so it is
// written 1E+10. Trailing zeros after the comma go: 12345678901234 rounds to 1,234567890E+13 and
// loses its last zero. The step -24/16777216 is -1.430511474609...E-06, so its tenth digit rounds
// up from 4 to 5.
INSTANTIATE_TEST_SUITE_P(
    Table, SpreadsheetNumber,
    ::testing::Values(NumberCase{"Zero", 0, "0"}, NumberCase{"NegativeZero", -0.0L, "0"},
                      NumberCase{"Whole", 12, "12"}, NumberCase{"Half", 1.5L, "1,5"},
                      NumberCase{"NegativeHalf", -2.5L, "-2,5"},
                      NumberCase{"Third", 1.0L / 3, "0,3333333333"},
                      NumberCase{"TwoThirdsRoundedUp", 2.0L / 3, "0,6666666667"},
                      NumberCase{"NegativeTwoThirds", -2.0L / 3, "-0,6666666667"},
                      // t max = 5 ms is not exact in binary; ten digits give the typed value.
                      NumberCase{"FiveMilliseconds", 0.005L, "0,005"},
                      NumberCase{"TenthMillisecond", 0.0001L, "0,0001"},
                      NumberCase{"SmallInExponentForm", 0.00001L, "1E-05"},
                      NumberCase{"StepOf24Bits", -24.0L / 16777216, "-1,430511475E-06"},
                      NumberCase{"TinyError", 1.25e-18L, "1,25E-18"},
                      NumberCase{"LevelCount", 16777216, "16777216"},
                      NumberCase{"TenDigitsKept", 1234.567891L, "1234,567891"},
                      NumberCase{"EleventhDigitRoundedUp", 1234567.8916L, "1234567,892"},
                      // Exact ties in binary: rounded half to even.
                      NumberCase{"TieToEvenDown", 1000000000.5L, "1000000000"},
                      NumberCase{"TieToEvenUp", 1000000001.5L, "1000000002"},
                      NumberCase{"RoundedIntoExponentForm", 9999999999.5L, "1E+10"},
                      NumberCase{"LargeInExponentForm", 12345678901234.0L, "1,23456789E+13"},
                      NumberCase{"Infinity", kInfinity, "inf"},
                      NumberCase{"NegativeInfinity", -kInfinity, "-inf"},
                      NumberCase{"NotANumber", std::numeric_limits<Real>::quiet_NaN(), "nan"}),
    [](const auto& info) { return std::string(info.param.name); });

// The spreadsheet form's rows against the exact CSV's: the same cells, texts equal, numbers
// equal to the exact ones at ten significant digits.
void ExpectSameCells(const std::string& form, char separator, const std::string& csv) {
    // Empty lines come back as empty rows, so headings and gaps between tables are compared by
    // position too. A byte order mark must be cut off by the caller, or it would stick to the
    // first cell.
    const test::TableText german = test::SplitTable(form, separator);
    const test::TableText exact = test::SplitTable(csv, ',');
    // The size checks are ASSERTs because the loops index both tables by the exact one's sizes. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(german.size(), exact.size());
    for (std::size_t r = 0; r < exact.size(); ++r) {
        ASSERT_EQ(german[r].size(), exact[r].size()) << "row " << r;
        for (std::size_t c = 0; c < exact[r].size(); ++c) {
            const std::string& cell = german[r][c];
            const std::optional<long double> value = test::ExactNumber(exact[r][c]);
            // Texts and the words inf and nan must be the same in both forms. They can't go
            // through the numeric comparison below, since inf minus inf and anything with nan give
            // nan, which is never within a tolerance.
            if (!value || !std::isfinite(*value)) {
                EXPECT_EQ(cell, exact[r][c]) << "row " << r;
                continue;
            }
            // Only finite numbers get here, so a point could only be a decimal sign left
            // unconverted.
            EXPECT_EQ(cell.find('.'), std::string::npos) << cell;
            EXPECT_LE(test::SignificantDigits(cell), 10) << cell;
            const std::optional<long double> german_value = test::GermanNumber(cell);
            ASSERT_TRUE(german_value) << "row " << r << ": " << cell;
            EXPECT_TRUE(test::EqualAtTenDigits(*german_value, *value))
                << "row " << r << ": " << cell << " for " << exact[r][c];
        }
    }
}

class SpreadsheetTables : public ::testing::TestWithParam<test::ParameterSet> {};

TEST_P(SpreadsheetTables, ClipboardTextHasTheCsvCellsWithTabs) {
    TSignalModel model = test::ModelWith(GetParam());
    Recompute(model);
    const std::string text = MakeTabSeparatedTables(model);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this heading.
    EXPECT_EQ(text.rfind("KVANTOLAB: Zahlen zum Diagramm\n\nParameter\nGröße\tWert\tEinheit\n", 0),
              0u);
    ExpectSameCells(text, '\t', MakeCsvTables(model));
}

TEST_P(SpreadsheetTables, FileHasTheCsvCellsWithSemicolonsAfterTheByteOrderMark) {
    TSignalModel model = test::ModelWith(GetParam());
    Recompute(model);
    const std::string file = MakeSpreadsheetFile(model);
    const std::string bom = "\xEF\xBB\xBF";
    // An ASSERT, because the substr below relies on the three bytes of the mark being there; on a
    // shorter file it would throw.
    ASSERT_EQ(
        file.rfind(bom + "KVANTOLAB: Zahlen zum Diagramm\n\nParameter\nGröße;Wert;Einheit\n", 0),
        0u);
    ExpectSameCells(file.substr(bom.size()), ';', MakeCsvTables(model));
}

// The first set keeps the defaults of ParameterSet. The others bring in negative and fractional
// values such as -37.5 and 0.1, so that signs and decimal commas occur in the cells.
INSTANTIATE_TEST_SUITE_P(
    ParameterSets, SpreadsheetTables,
    ::testing::Values(test::ParameterSet{}, test::ParameterSet{0, 10, 200, 0, 5, 12, 4, false},
                      test::ParameterSet{1.25L, 3.5L, 4000, -37.5L, 10, 5, 24, true},
                      test::ParameterSet{-10, 0.1L, 200, 0, 5, 12, 4, false}));

} // namespace
} // namespace kvantolab
