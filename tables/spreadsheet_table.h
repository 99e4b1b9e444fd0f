#pragma once

#include "model/signal_model.h"
#include "tables/table_cells.h"

#include <string>

namespace kvantolab {

// The tables of MakeTableRows, cell for cell, as a spreadsheet with German settings reads
// them: reals by SpreadsheetNumberText (at most 10 significant digits, decimal comma), a text
// cell in double quotes only where it holds the separator, a quote or a line end.

// Tab-separated rows for the clipboard's plain text: a paste into a spreadsheet fills the
// cells. UTF-8, '\n' line ends.
std::string MakeTabSeparatedTables(const TSignalModel& model);

// The spreadsheet file: semicolons between the cells, UTF-8 with a byte-order mark, '\n' line
// ends, so that German Excel and LibreOffice open it in columns.
std::string MakeSpreadsheetFile(const TSignalModel& model);

// The same cells as a SYLK document ("ID;P...", a "C;Y..;X..;K.." record per cell that is not
// empty, "E"), the format that LibreOffice Calc pastes from the clipboard without asking:
// numbers with ten digits and a point, read without a locale; texts in double quotes.
std::string MakeSylkTables(const TSignalModel& model);

// One cell as the spreadsheet forms write it (see above).
void WriteSpreadsheetCell(std::string& out, const TableCell& cell, char separator);

// Any rows as the spreadsheet file, as MakeSpreadsheetFile writes the diagram's.
std::string SpreadsheetFileOfRows(const std::vector<TableRow>& rows);

// Any rows as a SYLK document, as MakeSylkTables writes the diagram's.
std::string SylkOfRows(const std::vector<TableRow>& rows);

// The spreadsheet file's form in German words, for the help text.
std::string SpreadsheetFileDescription();

} // namespace kvantolab
