#pragma once

// The measuring station's two plots painted for the page, by the same plot/measure/ code as the
// desktop's: into plain pixels with the texts from the glyph atlas of the window font, so that
// at scale 1 a plot has the pixels of kvantolab-export --sn-plot / --spectrum-plot --scale 1
// and at scale 2 those of --scale 2 (the plot's download).

#include "measure/station.h"
#include "plot/diagram.h"

#include <cstdint>
#include <vector>

namespace kvantolab::web {

enum class StationPlot {
    SnOverBits = 0, // "S/N über N"
    Spectrum = 1,   // "Spektrum"
};

// The plot's size in pixels at scale 1.
PictureSize StationPlotSize(StationPlot plot);

// The scales the atlas holds inks for.
constexpr bool IsStationPlotScale(int scale) {
    return scale == 1 || scale == 2;
}

// The plot of `measurement` at `scale` (1 or 2) as 4 bytes R, G, B, A each, row by row:
// StationPlotSize(plot) times scale.
void PaintStationPlot(StationPlot plot, const measure::Measurement& measurement, int scale,
                      std::vector<std::uint8_t>& rgba);

} // namespace kvantolab::web
