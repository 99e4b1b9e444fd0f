#pragma once

// The measuring station's tables: S/N for every N and the spectrum, as cells, as exact CSV and
// in the spreadsheet forms of "Werte kopieren".

#include "measure/station.h"
#include "tables/table_cells.h"

#include <string>
#include <vector>

namespace kvantolab {

// A header row, then one row per N = 2 ... 24: N, n, dU, Uq eff over 1 s, dU / sqrt(12), S/N as
// the window defines it, S/N against the total error, the theory 20 lg(U eff sqrt(12) / dU),
// 6.02 N + 1.76, "ja" / "nein" for offered by the window's list and for overdriven.
std::vector<TableRow> MakeSnTableRows(const measure::Measurement& measurement);

// The rows as exact comma-separated values (21 significant digits, as --csv writes them).
std::string MakeSnTableCsv(const measure::Measurement& measurement);
// The rows tab-separated for the clipboard's plain text, reals with 10 digits and a decimal
// comma (the form of "Werte kopieren"), and the same cells as SYLK.
std::string MakeSnTableTabSeparated(const measure::Measurement& measurement);
std::string MakeSnTableSylk(const measure::Measurement& measurement);
// The same cells as the spreadsheet file of --tabelle writes its tables: semicolons, UTF-8 with
// a byte-order mark, so that German Excel and LibreOffice open it in columns.
std::string MakeSnTableSpreadsheetFile(const measure::Measurement& measurement);

// A header row, then one row per bin 0 ... 5000: the frequency in Hz, the levels of the
// quantised series and of the quantisation error in dB, exact; a bin of no power reads -inf.
std::vector<TableRow> MakeSpectrumRows(const measure::Measurement& measurement);
std::string MakeSpectrumCsv(const measure::Measurement& measurement);

// The columns of both files in German words, for the help text.
std::string MeasureTablesDescription();

} // namespace kvantolab
