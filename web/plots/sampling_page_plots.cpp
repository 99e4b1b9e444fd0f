/*
 * Chooses size and painter by the same plot value and leaves canvas, scale and RGBA conversion to
 * PaintPlotPixels.
 */
#include "web/plots/sampling_page_plots.h"

#include "web/plots/plot_pixels.h"

#include "plot/measure/sampling_plots.h"

namespace kvantolab::web {

PictureSize SamplingPagePlotSize(SamplingPagePlot plot) {
    return plot == SamplingPagePlot::Signal ? kSamplingPlotSize : kSamplingSpectrumPlotSize;
}

void PaintSamplingPagePlot(SamplingPagePlot plot, const measure::SamplingResult& result, int scale,
                           std::vector<std::uint8_t>& rgba) {
    // Capturing by reference is enough: PaintPlotPixels calls the painter before it returns and
    // does not keep it.
    PaintPlotPixels(
        SamplingPagePlotSize(plot), scale,
        [&](Canvas& canvas) {
            if (plot == SamplingPagePlot::Signal)
                PaintSamplingPlot(canvas, result);
            else
                PaintSamplingSpectrumPlot(canvas, result);
        },
        rgba);
}

} // namespace kvantolab::web
