#include "web/plots/station_plots.h"

#include "web/api/rgba_pixels.h"
#include "web/atlas/atlas_glyph_source.h"
#include "web/atlas/glyph_atlas.h"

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

// The texts as QPainter draws them at scale 1 and at scale 2.
AtlasGlyphSource& GlyphsOfScale(int scale) {
    static AtlasGlyphSource one(WindowFontAtlas());
    static AtlasGlyphSource two(WindowFontAtlas2x(), 2);
    return scale == 2 ? two : one;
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
        PixelCanvas canvas(image.Surface(), state, GlyphsOfScale(1));
        Paint(plot, canvas, measurement);
    } else {
        ScaledPixelCanvas canvas(image.Surface(), scale, state, GlyphsOfScale(scale));
        Paint(plot, canvas, measurement);
    }
    ToRgba(image, rgba);
}

} // namespace kvantolab::web
