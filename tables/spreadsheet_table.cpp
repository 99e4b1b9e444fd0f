/*
 * Serialises table rows in three forms: tab-separated text, a semicolon-separated file and a SYLK
 * document. The first two share AppendRows with WriteSpreadsheetCell as the cell writer and differ
 * in the separator and the byte-order mark. SYLK addresses each cell by row and column, so it has
 * its own loop. The functions that take a model build its rows with MakeTableRows first.
 */
#include "tables/spreadsheet_table.h"

#include "model/real_math.h"
#include "tables/spreadsheet_number.h"
#include "tables/table_cells.h"

#include <cmath>
#include <string_view>

namespace kvantolab {

namespace {

// These three bytes are U+FEFF in UTF-8; Excel uses them to recognise the encoding, without which
// umlauts could be misread.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text in double quotes, a quote in it doubled.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Quoting depends on the separator in use: the text a;b is quoted in the semicolon file but stays
// bare between tabs.
void AppendText(std::string& out, const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos)
        out += text;
    else
        AppendQuoted(out, text);
}

} // namespace

// Only text can need quotes. The decimal comma of a real clashes with neither tab nor semicolon,
// but it would with a comma as separator.
void WriteSpreadsheetCell(std::string& out, const TableCell& cell, char separator) {
    switch (cell.kind) {
    case TableCell::Kind::Text:
        AppendText(out, cell.text, separator);
        break;
    case TableCell::Kind::Whole:
        out += std::to_string(cell.whole);
        break;
    case TableCell::Kind::Real:
        out += SpreadsheetNumberText(cell.real);
        break;
    }
}

std::string MakeTabSeparatedTables(const TSignalModel& model) {
    std::string out;
    out.reserve(std::size_t{64} * 1024);
    AppendRows(out, MakeTableRows(model), '\t', WriteSpreadsheetCell);
    return out;
}

std::string MakeSpreadsheetFile(const TSignalModel& model) {
    return SpreadsheetFileOfRows(MakeTableRows(model));
}

std::string SpreadsheetFileOfRows(const std::vector<TableRow>& rows) {
    // The mark must be the very first bytes of the file, so it is in the string before any row is
    // appended.
    std::string out(kByteOrderMark);
    out.reserve(std::size_t{64} * 1024);
    AppendRows(out, rows, ';', WriteSpreadsheetCell);
    return out;
}

std::string MakeSylkTables(const TSignalModel& model) {
    return SylkOfRows(MakeTableRows(model));
}

std::string SylkOfRows(const std::vector<TableRow>& rows) {
    // A SYLK reader recognises the format by this ID record, which has to come first.
    std::string out = "ID;PKVANTOLAB\n";
    out.reserve(std::size_t{128} * 1024);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const TableCell& cell = rows[r][c];
            // Leaving out empty cells shifts nothing, because each record carries its own
            // position; an empty row still advances r.
            if (cell.kind == TableCell::Kind::Text && cell.text.empty())
                continue;
            // SYLK counts from 1, so rows[0][2] is written as C;Y1;X3;K followed by its value.
            out += "C;Y" + std::to_string(r + 1) + ";X" + std::to_string(c + 1) + ";K";
            if (cell.kind == TableCell::Kind::Whole)
                out += std::to_string(cell.whole);
            else if (cell.kind == TableCell::Kind::Real && !IsNan(cell.real) && !IsInf(cell.real))
                out += SpreadsheetNumberText(cell.real, '.');
            else // a text; the exact table's word for a value that is not finite
                AppendQuoted(out, cell.kind == TableCell::Kind::Text
                                      ? cell.text
                                      : SpreadsheetNumberText(cell.real));
            out += '\n';
        }
    }
    // The E record marks the end of a SYLK document.
    out += "E\n";
    return out;
}

std::string SpreadsheetFileDescription() {
    return "Die Tabellendatei (--tabelle) hat dieselben Zeilen und Zellen für Excel und\n"
           "LibreOffice mit deutschen Einstellungen: UTF-8 mit Byte-Order-Mark, Semikolon als\n"
           "Trenner, Komma als Dezimalzeichen, jede reelle Zahl mit höchstens 10 gültigen\n"
           "Stellen. \"Werte kopieren\" im Fenster legt dieselben Zeilen mit Tabulatoren in\n"
           "die Zwischenablage.\n";
}

} // namespace kvantolab
