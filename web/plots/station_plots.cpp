#include "web/plots/station_plots.h"

#include "web/api/rgba_pixels.h"
#include "web/plots/plot_glyphs.h"

#include "plot/measure/measure_plots.h"
#include "plot/pixel_canvas.h"
#include "plot/scaled_pixel_canvas.h"

namespace kvantolab::web {

namespace {

void Paint(StationPlot plot, Canvas& canvas, const measure::Measurement& measurement) {
    if (plot == StationPlot::SnOverBits)
        PaintSnPlot(canvas, measurement);
    else
        PaintSpectrumPlot(canvas, measurement);
}

} // namespace

PictureSize StationPlotSize(StationPlot plot) {
    return plot == StationPlot::SnOverBits ? kSnPlotSize : kSpectrumPlotSize;
}

void PaintStationPlot(StationPlot plot, const measure::Measurement& measurement, int scale,
                      std::vector<std::uint8_t>& rgba) {
    const PictureSize size = StationPlotSize(plot);
    // White underneath, as the exported image is filled before the plot is painted on it.
    PixelImage image(size.width * scale, size.height * scale, kWhite);
    CanvasState state; // pen and brush start afresh, as for every exported picture
    if (scale == 1) {
        PixelCanvas canvas(image.Surface(), state, PlotGlyphsOfScale(1));
        Paint(plot, canvas, measurement);
    } else {
        ScaledPixelCanvas canvas(image.Surface(), scale, state, PlotGlyphsOfScale(scale));
        Paint(plot, canvas, measurement);
    }
    ToRgba(image, rgba);
}

} // namespace kvantolab::web
