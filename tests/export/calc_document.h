#pragma once

// LibreOffice Calc as a teacher's spreadsheet: a text file imported with German settings, and
// the cells it made, read back from the flat OpenDocument file that Calc converts it into.

#include <QString>

#include <string>
#include <vector>

namespace kvantolab::test {

struct CalcCell {
    bool number = false;   // a numeric cell; otherwise a text (or empty) cell
    long double value = 0; // the number Calc holds, when `number`
    std::string text;      // the cell as Calc shows it
};

using CalcRows = std::vector<std::vector<CalcCell>>;

struct CalcImport {
    bool ok = false;
    std::string error;
    CalcRows rows; // trailing empty cells of a row and trailing empty rows left out
};

// The text import's filter with its options ("59,34": semicolon and quote; the character set
// and the language left to Calc).
QString TextImport(const QString& options);

// Opens `file` in Calc with the import filter `filter` ("SYLK", or TextImport(...)), in a
// German locale and a user profile under `workDir`, and reads the cells of its first sheet.
CalcImport ImportWithCalc(const QString& file, const QString& filter, const QString& workDir);

} // namespace kvantolab::test
