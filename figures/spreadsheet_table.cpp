/*
 * Writes the model's table as delimited text, with tabs for pasting or with semicolons behind a
 * byte order mark for a file. Both forms pass the same rows and the same cell writer to
 * AppendRows.
 */
#include "figures/spreadsheet_table.h"

#include "figures/spreadsheet_number.h"
#include "figures/table_cells.h"

#include <string_view>

namespace kvantolab {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Quotes a text only if it holds the separator, a quote or a line break, and doubles inner quotes:
// with ';' the text a;"b" becomes "a;""b""", while a;b stays bare with tabs.
void AppendText(std::string& out, const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Numbers go out unquoted, so the separator must not occur in them: a comma would split 3,5 into
// two cells.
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

} // namespace

std::string MakeTabSeparatedTables(const TSignalModel& model) {
    std::string out;
    out.reserve(std::size_t{64} * 1024);
    AppendRows(out, MakeTableRows(model), '\t', WriteSpreadsheetCell);
    return out;
}

std::string MakeSpreadsheetFile(const TSignalModel& model) {
    // The mark has to be the very first bytes, so the rows are appended after it.
    std::string out(kByteOrderMark);
    out.reserve(std::size_t{64} * 1024);
    AppendRows(out, MakeTableRows(model), ';', WriteSpreadsheetCell);
    return out;
}

std::string SpreadsheetFileDescription() {
    // Repeats the separator and mark chosen above; change them together.
    return "Die Tabellendatei (--tabelle) hat dieselben Zeilen und Zellen für Excel und\n"
           "LibreOffice mit deutschen Einstellungen: UTF-8 mit Byte-Order-Mark, Semikolon als\n"
           "Trenner, Komma als Dezimalzeichen, jede reelle Zahl mit höchstens 10 gültigen\n"
           "Stellen. \"Werte kopieren\" im Fenster legt dieselben Zeilen mit Tabulatoren in\n"
           "die Zwischenablage.\n";
}

} // namespace kvantolab
