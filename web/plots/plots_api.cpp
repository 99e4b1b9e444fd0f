// The C interface of the measuring station's plots in the page: the station's worker computes
// the measurement and hands it over, as bytes with every x87 real (web/plots/measurement_bytes.h)
// or as the doubles the plots read (web/plots/measurement_doubles.h); the page puts them into the
// module's memory, and the module paints the two plots from them into RGBA pixels.
//
//   const address = kv_plots_buffer(bytes.length);   // room in the module's memory
//   module.HEAPU8.set(bytes, address);
//   kv_plots_take(bytes.length);                     // 1: the plots show this measurement
// or
//   const address = kv_plots_doubles(values.length);
//   new Float64Array(module.HEAPU8.buffer, address, values.length).set(values);
//   kv_plots_take_doubles(values.length, windowName);
// then
//   const pixels = kv_plot_pixels(0, 1);             // S/N über N at scale 1
//   // kv_plot_width(0) x kv_plot_height(0) pixels, 4 bytes R, G, B, A each, from HEAPU8[pixels]
#include "web/plots/kv_plots.h"

#include "web/api/kv_export.h"
#include "web/plots/measurement_bytes.h"
#include "web/plots/measurement_doubles.h"
#include "web/plots/station_plots.h"

#include <optional>
#include <span>
#include <vector>

namespace {

using namespace kvantolab;

struct Plots {
    std::vector<std::uint8_t> input;              // the bytes the page writes
    std::vector<double> doubles;                  // the doubles the page writes
    std::optional<measure::Measurement> measured; // the measurement taken last
    std::vector<std::uint8_t> pixels[2];          // each plot's last pixels
};

Plots& ThePlots() {
    static Plots plots;
    return plots;
}

std::optional<web::StationPlot> PlotOf(int plot) {
    if (plot == 0)
        return web::StationPlot::SnOverBits;
    if (plot == 1)
        return web::StationPlot::Spectrum;
    return std::nullopt;
}

} // namespace

// Room for `length` bytes of the station's measurement in the module's memory, where the page
// writes them; valid until the next call. Null for a negative length.
KV_EXPORT std::uint8_t* kv_plots_buffer(int length) {
    if (length < 0)
        return nullptr;
    std::vector<std::uint8_t>& input = ThePlots().input;
    input.assign(static_cast<std::size_t>(length), 0);
    return input.data();
}

// Reads the measurement from the first `length` bytes of the buffer: 1 when they are one (the
// plots show it from now on), 0 when not (the plots keep the one they had).
KV_EXPORT int kv_plots_take(int length) {
    Plots& plots = ThePlots();
    if (length < 0 || static_cast<std::size_t>(length) > plots.input.size())
        return 0;
    std::optional<measure::Measurement> read = web::ReadMeasurementBytes(
        std::span<const std::uint8_t>(plots.input.data(), static_cast<std::size_t>(length)));
    if (!read)
        return 0;
    plots.measured = std::move(read);
    return 1;
}

// Room for `count` doubles of the measurement in the module's memory (8-byte aligned), where the
// page writes them; valid until the next call. Null for a negative count.
KV_EXPORT double* kv_plots_doubles(int count) {
    if (count < 0)
        return nullptr;
    std::vector<double>& doubles = ThePlots().doubles;
    doubles.assign(static_cast<std::size_t>(count), 0);
    return doubles.data();
}

// Reads the measurement from the first `count` doubles of their room, with the spectral
// window's name (UTF-8): 1 when they are one (the plots show it from now on), 0 when not (the
// plots keep the one they had).
KV_EXPORT int kv_plots_take_doubles(int count, const char* windowName) {
    Plots& plots = ThePlots();
    if (count < 0 || static_cast<std::size_t>(count) > plots.doubles.size() ||
        windowName == nullptr)
        return 0;
    std::optional<measure::Measurement> read = web::ReadPlotDoubles(
        std::span<const double>(plots.doubles.data(), static_cast<std::size_t>(count)), windowName);
    if (!read)
        return 0;
    plots.measured = std::move(read);
    return 1;
}

// Paints plot 0 ("S/N über N") or 1 ("Spektrum") of the measurement taken at `scale` 1 (the
// page's) or 2 (the download's, as kvantolab-export --scale 2) and returns its pixels: 4 bytes
// R, G, B, A each, row by row, kv_plot_width(plot) * scale wide and kv_plot_height(plot) *
// scale high; valid until the plot is painted again. Null before a measurement was taken, and
// for another plot or scale.
KV_EXPORT const std::uint8_t* kv_plot_pixels(int plot, int scale) {
    Plots& plots = ThePlots();
    const std::optional<web::StationPlot> which = PlotOf(plot);
    if (!which || !web::IsStationPlotScale(scale) || !plots.measured)
        return nullptr;
    std::vector<std::uint8_t>& pixels = plots.pixels[plot];
    web::PaintStationPlot(*which, *plots.measured, scale, pixels);
    return pixels.data();
}

// The plot's size at scale 1 in pixels (640 x 480, 760 x 480); 0 for another plot.
KV_EXPORT int kv_plot_width(int plot) {
    const std::optional<web::StationPlot> which = PlotOf(plot);
    return which ? web::StationPlotSize(*which).width : 0;
}
KV_EXPORT int kv_plot_height(int plot) {
    const std::optional<web::StationPlot> which = PlotOf(plot);
    return which ? web::StationPlotSize(*which).height : 0;
}
