#pragma once

#include "model/signal_model.h"

#include <string>

namespace kvantolab {

// The tables of MakeTableRows as exact comma-separated values: each real in ExactNumberText's
// form (21 significant digits and the point), cells as they are, UTF-8 with '\n' line ends.
std::string MakeCsvTables(const TSignalModel& model);

// The layout of MakeCsvTables in German words, for the help text.
std::string CsvLayoutDescription();

} // namespace kvantolab
