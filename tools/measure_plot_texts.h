#pragma once

// Every text the measuring station's two plots can show, for the glyph atlas (make_atlas).

#include <string>
#include <vector>

namespace kvantolab::tools {

// The texts as the plots' own painting puts them, painted for measurements that take every way
// through it: each of the analyser's spectral windows, a table with an overdriven row and one
// without, and value ranges that reach from the lowest to the highest value the station's
// results can have. Each text once.
std::vector<std::string> MeasurePlotTexts();

} // namespace kvantolab::tools
