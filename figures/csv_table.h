#pragma once

#include "model/signal_model.h"

#include <string>

namespace kvantolab {

// The numbers behind the diagram as comma-separated tables for a spreadsheet, from a computed
// model: the parameters, one row per plot column, one row per sample, the converter values and
// the figures. Each table starts with a title row and a header row of names and units and ends
// with an empty row. Reals are written by ExactNumberText; the text is UTF-8 with '\n' line
// ends.
std::string MakeCsvTables(const TSignalModel& model);

// The layout of MakeCsvTables in German words, for the help text.
std::string CsvLayoutDescription();

} // namespace kvantolab
