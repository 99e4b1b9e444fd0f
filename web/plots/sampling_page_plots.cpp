#include "web/plots/sampling_page_plots.h"

#include "web/api/rgba_pixels.h"
#include "web/plots/plot_glyphs.h"

#include "plot/measure/sampling_plots.h"
#include "plot/pixel_canvas.h"
#include "plot/scaled_pixel_canvas.h"

namespace kvantolab::web {

namespace {

void Paint(SamplingPagePlot plot, Canvas& canvas, const measure::SamplingResult& result) {
    if (plot == SamplingPagePlot::Signal)
        PaintSamplingPlot(canvas, result);
    else
        PaintSamplingSpectrumPlot(canvas, result);
}

} // namespace

PictureSize SamplingPagePlotSize(SamplingPagePlot plot) {
    return plot == SamplingPagePlot::Signal ? kSamplingPlotSize : kSamplingSpectrumPlotSize;
}

void PaintSamplingPagePlot(SamplingPagePlot plot, const measure::SamplingResult& result, int scale,
                           std::vector<std::uint8_t>& rgba) {
    const PictureSize size = SamplingPagePlotSize(plot);
    // White underneath, as the exported image is filled before the plot is painted on it.
    PixelImage image(size.width * scale, size.height * scale, kWhite);
    CanvasState state; // pen and brush start afresh, as for every exported picture
    if (scale == 1) {
        PixelCanvas canvas(image.Surface(), state, PlotGlyphsOfScale(1));
        Paint(plot, canvas, result);
    } else {
        ScaledPixelCanvas canvas(image.Surface(), scale, state, PlotGlyphsOfScale(scale));
        Paint(plot, canvas, result);
    }
    ToRgba(image, rgba);
}

} // namespace kvantolab::web
