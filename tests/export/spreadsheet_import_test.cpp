// The tables as a teacher meets them: the clipboard's text pasted into LibreOffice Calc with
// German settings, and the --tabelle file opened there, give numeric cells equal to the
// model's values at the ten digits written, and the CSV's texts cell for cell.
#include "model/recompute.h"
#include "plot/views.h"
#include "tables/csv_table.h"
#include "tests/export/calc_document.h"
#include "tests/tables/parameter_set.h"
#include "tests/tables/table_text.h"
#include "ui/clipboard_data.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kvantolab {
namespace {

class SpreadsheetImport : public ::testing::Test {
protected:
    static void SetUpTestSuite() { work_ = std::make_unique<QTemporaryDir>(); }
    static void TearDownTestSuite() { work_.reset(); }
    static QString Path(const char* name) { return work_->filePath(QString::fromLatin1(name)); }
    static QString WorkDir() { return work_->path(); }

    // Calc's cells against the exact CSV's, row by row and cell by cell.
    static void ExpectSameCells(const test::CalcRows& calc, const std::string& csv) {
        test::TableText exact = test::SplitTable(csv, ',');
        while (!exact.empty() && exact.back().empty())
            exact.pop_back();
        ASSERT_EQ(calc.size(), exact.size());
        int numbers = 0;
        for (std::size_t r = 0; r < exact.size(); ++r) {
            std::vector<std::string> row = exact[r];
            while (!row.empty() && row.back().empty())
                row.pop_back();
            ASSERT_EQ(calc[r].size(), row.size()) << "row " << r + 1;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const test::CalcCell& cell = calc[r][c];
                const std::optional<long double> value = test::ExactNumber(row[c]);
                if (value && std::isfinite(*value)) {
                    ++numbers;
                    ASSERT_TRUE(cell.number) << "row " << r + 1 << ": " << cell.text;
                    EXPECT_TRUE(test::EqualAtTenDigits(cell.value, *value))
                        << "row " << r + 1 << ": " << cell.text << " for " << row[c];
                } else {
                    EXPECT_FALSE(cell.number) << "row " << r + 1 << ": " << cell.text;
                    EXPECT_EQ(cell.text, row[c]) << "row " << r + 1;
                }
            }
        }
        EXPECT_GT(numbers, 701 * 6);
    }

    static std::unique_ptr<QTemporaryDir> work_;
};

std::unique_ptr<QTemporaryDir> SpreadsheetImport::work_;

TEST_F(SpreadsheetImport, PastedClipboardTextFillsCellsWithNumbers) {
    // 24 bits: steps and errors far below 0,0001 are written with an exponent.
    TSignalModel model = test::ModelWith({1.25L, 3.5L, 4000, -37.5L, 10, 5, 24, true});
    model.Selection = kAllViews;
    Recompute(model);
    const std::unique_ptr<QMimeData> data = ValuesMimeData(model);
    QFile text(Path("zwischenablage.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(data->text().toUtf8());
    text.close();
    // What a paste into Calc uses: tabs, the quote, UTF-8, German.
    const test::CalcImport calc = test::ImportWithCalc(
        text.fileName(), test::TextImport(QStringLiteral("9,34,76,1,,1031")), WorkDir());
    ASSERT_TRUE(calc.ok) << calc.error;
    ExpectSameCells(calc.rows, MakeCsvTables(model));
}

TEST_F(SpreadsheetImport, ClipboardSylkFillsCellsWithNumbers) {
    // What Calc pastes without asking, read by Calc's own SYLK reader (the paste's): two bits,
    // unipolar, overdriven.
    TSignalModel model = test::ModelWith({0, 10, 200, 0, 5, 12, 2, false});
    model.Selection = kAllViews;
    Recompute(model);
    const std::unique_ptr<QMimeData> data = ValuesMimeData(model);
    ASSERT_TRUE(data->hasFormat(QString::fromLatin1(kSylkMimeType)));
    QFile sylk(Path("zwischenablage.slk"));
    ASSERT_TRUE(sylk.open(QIODevice::WriteOnly));
    sylk.write(data->data(QString::fromLatin1(kSylkMimeType)));
    sylk.close();
    const test::CalcImport calc =
        test::ImportWithCalc(sylk.fileName(), QStringLiteral("SYLK"), WorkDir());
    ASSERT_TRUE(calc.ok) << calc.error;
    ExpectSameCells(calc.rows, MakeCsvTables(model));
}

TEST_F(SpreadsheetImport, SpreadsheetFileOpensInColumnsOfNumbers) {
    // Nothing to quantise in the unipolar range: S / N is infinite, written as a text.
    QProcess program;
    program.setWorkingDirectory(WorkDir());
    program.start(QStringLiteral(KVANTOLAB_EXPORT_PATH),
                  {QStringLiteral("--uo=-10"), QStringLiteral("--us=0,1"),
                   QStringLiteral("--unipolar"), QStringLiteral("--views=all"),
                   QStringLiteral("--tabelle"), QStringLiteral("tabelle.csv"),
                   QStringLiteral("--csv"), QStringLiteral("exakt.csv")});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    QFile exact(Path("exakt.csv"));
    ASSERT_TRUE(exact.open(QIODevice::ReadOnly));
    const std::string csv = exact.readAll().toStdString();
    ASSERT_NE(csv.find("\nS / N,inf,dB\n"), std::string::npos);
    // Only the separator is told, as German settings give it; the character set comes from
    // the byte-order mark, the decimal comma from the locale.
    const test::CalcImport calc = test::ImportWithCalc(
        Path("tabelle.csv"), test::TextImport(QStringLiteral("59,34")), WorkDir());
    ASSERT_TRUE(calc.ok) << calc.error;
    ExpectSameCells(calc.rows, csv);
}

} // namespace
} // namespace kvantolab
