#pragma once

// The options' help lines, for the help text and the manual page; the options themselves are
// declared in tables/option_table.h.

#include "tables/option_table.h"

#include <string>
#include <vector>

namespace kvantolab {

// The option's help as lines: its words with the kind's part filled in; the bounds and the
// defaults come from the entry rules and the model's start values, the items from the lists.
std::vector<std::string> OptionHelpLines(const ExportOption& option);

} // namespace kvantolab
