/*
 * Pairs each station plot with its size and its painter, while PaintPlotPixels supplies the canvas
 * and converts the image.
 */
#include "web/plots/station_plots.h"

#include "web/plots/plot_pixels.h"

#include "plot/measure/measure_plots.h"

namespace kvantolab::web {

PictureSize StationPlotSize(StationPlot plot) {
    return plot == StationPlot::SnOverBits ? kSnPlotSize : kSpectrumPlotSize;
}

void PaintStationPlot(StationPlot plot, const measure::Measurement& measurement, int scale,
                      std::vector<std::uint8_t>& rgba) {
    // The size goes in unscaled; PaintPlotPixels multiplies it by the scale itself.
    PaintPlotPixels(
        StationPlotSize(plot), scale,
        [&](Canvas& canvas) {
            if (plot == StationPlot::SnOverBits)
                PaintSnPlot(canvas, measurement);
            else
                PaintSpectrumPlot(canvas, measurement);
        },
        rgba);
}

} // namespace kvantolab::web
