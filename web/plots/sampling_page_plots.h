#pragma once

// The two plots of the tab "Abtastung" painted for the page, by the same plot/measure/ code as
// the desktop's, into plain pixels with the texts from the glyph atlas of the window font: at
// scale 1 a plot has the pixels of kvantolab-export --sampling-plot / --sampling-spectrum-plot
// --scale 1, at scale 2 those of --scale 2 (the plot's download).

#include "measure/sampling.h"
#include "plot/diagram.h"

#include <cstdint>
#include <vector>

namespace kvantolab::web {

enum class SamplingPagePlot {
    Signal = 0,   // "Abtastung"
    Spectrum = 1, // "Spektrum der Abtastwerte"
};

// The plot's size in pixels at scale 1.
PictureSize SamplingPagePlotSize(SamplingPagePlot plot);

// The plot of `result` at `scale` (1 or 2) as 4 bytes R, G, B, A each, row by row:
// SamplingPagePlotSize(plot) times scale.
void PaintSamplingPagePlot(SamplingPagePlot plot, const measure::SamplingResult& result, int scale,
                           std::vector<std::uint8_t>& rgba);

} // namespace kvantolab::web
