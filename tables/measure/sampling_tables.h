#pragma once

// The tables of the tab "Abtastung": its figures and the code words of the window's samples, as
// cells, as exact CSV and in the spreadsheet forms of "Werte kopieren".

#include "measure/sampling.h"
#include "tables/table_cells.h"

#include <string>
#include <vector>

namespace kvantolab {

// A header row, then one row: f and f_abt in kHz, k, f_a in kHz, "erfüllt" / "verletzt" for
// f_abt > 2 f, the data rate f_abt N in kbit/s and the data of one minute in kB (1000 bytes).
std::vector<TableRow> MakeSamplingFigureRows(const measure::SamplingResult& result);
std::string MakeSamplingTableCsv(const measure::SamplingResult& result);

// A header row, then one row per sample i = 0 ... M of the window: i, t in ms, U1 = Samples[i],
// q = Quantised[i] / dU, the code word (a text of N digits 0 and 1), U3 = Quantised[i].
std::vector<TableRow> MakeCodeWordRows(const std::vector<CodeWord>& words);
std::string MakeCodeWordsCsv(const std::vector<CodeWord>& words);
// Tab-separated with a decimal comma and 10 digits, and the same cells as SYLK.
std::string MakeCodeWordsTabSeparated(const std::vector<CodeWord>& words);
std::string MakeCodeWordsSylk(const std::vector<CodeWord>& words);

// The columns of both files in German words, for the help text.
std::string SamplingTablesDescription();

} // namespace kvantolab
