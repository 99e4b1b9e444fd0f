#pragma once

#include "model/signal_model.h"
#include "tables/table_cells.h"

#include <string>

namespace kvantolab {

// The tables of MakeTableRows as exact comma-separated values: each real in ExactNumberText's
// form (21 significant digits and the point), cells as they are, UTF-8 with '\n' line ends.
std::string MakeCsvTables(const TSignalModel& model);

// One cell in the exact form: a real by ExactNumberText, a whole number in decimal, a text as
// it is.
void WriteExactCell(std::string& out, const TableCell& cell, char separator);

// The layout of MakeCsvTables in German words, for the help text.
std::string CsvLayoutDescription();

} // namespace kvantolab
