#include "tools/sampling_plot_texts.h"

#include "measure/sampling_spectrum.h"
#include "model/admissible_values.h"
#include "plot/measure/sampling_plots.h"
#include "tools/text_recorder.h"

#include <random>
#include <set>

namespace kvantolab::tools {

namespace {

// The plots' texts depend on the settings, the figures, the filter and the value range alone.
measure::SamplingResult Result(Real freqHz, int rateItem, int timeRangeItem, bool filtered,
                               bool quantised, Real offset, Real amplitude, Real umin, Real umax) {
    measure::SamplingResult r;
    r.settings.freqHz = freqHz;
    r.settings.rateItem = rateItem;
    r.settings.timeRangeItem = timeRangeItem;
    r.settings.antiAlias = filtered;
    r.settings.quantised = quantised;
    r.rateHz = kSamplingRates[static_cast<std::size_t>(rateItem)].hz;
    r.bits = 4;
    r.figures = MakeSamplingFigures(freqHz, r.rateHz, r.bits);
    r.filtered = filtered;
    r.offset = offset;
    r.amplitude = amplitude;
    r.umin = umin;
    r.umax = umax;
    r.tmax = TmaxOfTimeRangeItem(timeRangeItem);
    r.signal.fill(offset);
    r.reconstruction.fill(offset);
    r.lines = measure::SamplingSpectrumLines(freqHz, r.rateHz, r.figures, filtered);
    return r;
}

// A value with three decimals, as the plots' numbers show them.
Real Thousandths(std::mt19937_64& engine, int low, int high) {
    return static_cast<Real>(std::uniform_int_distribution<int>(low, high)(engine)) / 1000;
}

} // namespace

std::vector<std::string> SamplingPlotTexts() {
    std::set<std::string> texts;
    TextRecorder recorder(texts);
    const auto paint = [&](const measure::SamplingResult& result) {
        PaintSamplingPlot(recorder, result);
        PaintSamplingSpectrumPlot(recorder, result);
    };
    const int rates = static_cast<int>(kSamplingRates.size());
    // Every way through the painting, for every sampling frequency and time range.
    for (int rate = 0; rate < rates; ++rate)
        for (int range = 0; range < kTimeRangeItemCount; ++range)
            for (const bool filtered : {false, true})
                for (const bool quantised : {false, true})
                    paint(Result(7000, rate, range, filtered, quantised, 0, 10, -12, 12));
    // Numbers of every length: f with its k and f_a at every rate, the amplitude, the ends and
    // the zero of the value axis.
    std::mt19937_64 engine(20270104);
    for (int i = 0; i < 4000; ++i) {
        const Real f = Thousandths(engine, 100, 20000) * 1000;
        const int rate = std::uniform_int_distribution<int>(0, rates - 1)(engine);
        const Real offset = Thousandths(engine, -10000, 10000);
        const Real amplitude = Thousandths(engine, 100, 10000);
        const Real umax = Thousandths(engine, 100, 15000);
        const Real umin = i % 2 == 0 ? -umax : Real(0);
        paint(
            Result(f, rate, i % kTimeRangeItemCount, false, false, offset, amplitude, umin, umax));
    }
    for (int f = 100; f <= 20000; f += 100)
        for (int rate = 0; rate < rates; ++rate)
            paint(Result(f, rate, 1, false, false, 0, 10, -12, 12));
    return {texts.begin(), texts.end()};
}

} // namespace kvantolab::tools
