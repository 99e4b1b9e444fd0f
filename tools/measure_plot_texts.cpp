#include "tools/measure_plot_texts.h"

#include "measure/spectrum.h"
#include "measure/station.h"
#include "plot/measure/measure_plots.h"
#include "tools/text_recorder.h"

#include <set>

namespace kvantolab::tools {

namespace {

// Every value of the station's results in dB is 10 lg or 20 lg of one finite positive x87 real
// (2^-16445 ... 2^16384), so within +-99010 dB, or not finite. The plots' scales hold the values
// in multiples of 20 dB: with values as low and as high as that in a measurement, every scale
// text a plot can show is painted.
constexpr int kFarthestDb = 100000;

measure::Measurement Table(bool overdriven) {
    measure::Measurement m;
    for (int bits = measure::kTableFirstBits; bits <= measure::kTableLastBits; ++bits) {
        measure::SnRow row;
        row.bits = bits;
        row.snDb = row.totalSnDb = row.theoryDb = row.lineDb = 6 * bits;
        m.table.push_back(row);
    }
    m.table.front().snDb = -kFarthestDb;
    m.table.back().totalSnDb = kFarthestDb;
    m.table[1].overdriven = overdriven;
    return m;
}

// The floor line at its lowest, so that the level scale reaches down to -kFarthestDb.
measure::Measurement Spectrum(const std::string& windowName) {
    measure::Measurement m;
    m.windowName = windowName;
    m.floorDb = 40 - kFarthestDb;
    m.quantisedDb.assign(measure::kSpectrumBins, -100);
    m.errorDb.assign(measure::kSpectrumBins, -100);
    return m;
}

} // namespace

std::vector<std::string> MeasurePlotTexts() {
    std::set<std::string> texts;
    TextRecorder recorder(texts);
    for (const bool overdriven : {false, true})
        PaintSnPlot(recorder, Table(overdriven));
    const measure::SpectrumAnalyser analyser;
    // A frequency of whole periods over the second, and one of none.
    for (const Real frequency : {Real(1000), Real(1000) + Real(1) / 2})
        PaintSpectrumPlot(recorder, Spectrum(analyser.WindowFor(frequency).name));
    return {texts.begin(), texts.end()};
}

} // namespace kvantolab::tools
