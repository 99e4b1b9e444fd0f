// The C interface of the plots of the tab "Abtastung" in the page: the station's worker computes
// the tab's result and hands its plots' fields over as bytes (web/plots/sampling_bytes.h); the
// page puts them into the module's memory, and the module paints the two plots from them into
// RGBA pixels.
//
//   const address = kv_sampling_plots_buffer(bytes.length);   // room in the module's memory
//   module.HEAPU8.set(bytes, address);
//   kv_sampling_plots_take(bytes.length);                     // 1: the plots show this result
//   const pixels = kv_sampling_plot_pixels(0, 1);             // "Abtastung" at scale 1
//   // kv_sampling_plot_width(0) x kv_sampling_plot_height(0) pixels, 4 bytes R, G, B, A each
#include "web/api/kv_export.h"
#include "web/plots/sampling_bytes.h"
#include "web/plots/sampling_page_plots.h"

#include <optional>
#include <span>
#include <vector>

namespace {

using namespace kvantolab;

struct SamplingPlots {
    std::vector<std::uint8_t> input;                // the bytes the page writes
    std::optional<measure::SamplingResult> sampled; // the result taken last
    std::vector<std::uint8_t> pixels[2];            // each plot's last pixels
};

SamplingPlots& ThePlots() {
    static SamplingPlots plots;
    return plots;
}

std::optional<web::SamplingPagePlot> PlotOf(int plot) {
    if (plot == 0)
        return web::SamplingPagePlot::Signal;
    if (plot == 1)
        return web::SamplingPagePlot::Spectrum;
    return std::nullopt;
}

} // namespace

// Room for `length` bytes of the tab's result in the module's memory, where the page writes
// them; valid until the next call. Null for a negative length.
KV_EXPORT std::uint8_t* kv_sampling_plots_buffer(int length) {
    if (length < 0)
        return nullptr;
    std::vector<std::uint8_t>& input = ThePlots().input;
    input.assign(static_cast<std::size_t>(length), 0);
    return input.data();
}

// Reads the result from the first `length` bytes of the buffer: 1 when they are one (the plots
// show it from now on), 0 when not (the plots keep the one they had).
KV_EXPORT int kv_sampling_plots_take(int length) {
    SamplingPlots& plots = ThePlots();
    if (length < 0 || static_cast<std::size_t>(length) > plots.input.size())
        return 0;
    std::optional<measure::SamplingResult> read = web::ReadSamplingPlotBytes(
        std::span<const std::uint8_t>(plots.input.data(), static_cast<std::size_t>(length)));
    if (!read)
        return 0;
    plots.sampled = std::move(read);
    return 1;
}

// Paints plot 0 ("Abtastung") or 1 ("Spektrum der Abtastwerte") of the result taken at `scale`
// 1 (the page's) or 2 (the download's) and returns its pixels: 4 bytes R, G, B, A each, row by
// row; valid until the plot is painted again. Null before a result was taken, and for another
// plot or scale.
KV_EXPORT const std::uint8_t* kv_sampling_plot_pixels(int plot, int scale) {
    SamplingPlots& plots = ThePlots();
    const std::optional<web::SamplingPagePlot> which = PlotOf(plot);
    if (!which || (scale != 1 && scale != 2) || !plots.sampled)
        return nullptr;
    std::vector<std::uint8_t>& pixels = plots.pixels[plot];
    web::PaintSamplingPagePlot(*which, *plots.sampled, scale, pixels);
    return pixels.data();
}

// The plot's size at scale 1 in pixels (760 x 380, 760 x 200); 0 for another plot.
KV_EXPORT int kv_sampling_plot_width(int plot) {
    const std::optional<web::SamplingPagePlot> which = PlotOf(plot);
    return which ? web::SamplingPagePlotSize(*which).width : 0;
}
KV_EXPORT int kv_sampling_plot_height(int plot) {
    const std::optional<web::SamplingPagePlot> which = PlotOf(plot);
    return which ? web::SamplingPagePlotSize(*which).height : 0;
}
