#pragma once

// Every text the two plots of the tab "Abtastung" can show, for the glyph atlas (make_atlas).

#include <string>
#include <vector>

namespace kvantolab::tools {

// The texts as the plots' own painting puts them, painted for results that take every way
// through it (the filter on and off, quantisation on and off, every sampling frequency and time
// range) and for numbers of every length and sign the headings and the value axis can show:
// signal frequencies from 0.1 to 20 kHz, aliases up to 24 kHz, amplitudes up to 10 V, axis ends
// within +-25 V. Each text once.
std::vector<std::string> SamplingPlotTexts();

} // namespace kvantolab::tools
