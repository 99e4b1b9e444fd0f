// "Spektrum": the levels of the quantised series and of its quantisation error, 0 ... 5000 Hz.
#include "plot/measure/legend.h"
#include "plot/measure/measure_plots.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvantolab {

namespace {

using measureplot::AxisRange;
using measureplot::PlotBox;

constexpr int kHzStep = 500;
constexpr int kHzLabelStep = 1000;

int ColumnOfHz(Real hz) {
    return measureplot::ColumnOf(kSpectrumPlotBox, kSpectrumHzRange, hz);
}

void DrawFrequencyAxis(Canvas& canvas) {
    const PlotBox& box = kSpectrumPlotBox;
    canvas.SetPenWidth(1);
    for (int hz = 0; hz <= kSpectrumHzRange.high; hz += kHzStep) {
        const int column = ColumnOfHz(hz);
        canvas.SetPenColor(measureplot::kGridInk);
        measureplot::VerticalLine(canvas, column, box.top, box.bottom);
        canvas.SetPenColor(measureplot::kAxisInk);
        measureplot::VerticalLine(canvas, column, box.bottom, box.bottom + 5);
        if (hz % kHzLabelStep == 0)
            measureplot::TextCentredAt(canvas, column, box.bottom + 8, std::to_string(hz));
    }
    measureplot::TextCentredAt(canvas, (box.left + box.right) / 2, box.bottom + 26, "f in Hz");
}

// Every column from the lowest to the highest row of the bins it holds. A column also reaches
// to the last bin of the column before, so that the envelope has no gaps where it moves.
void DrawEnvelope(Canvas& canvas, const std::vector<Real>& levels, const AxisRange& range,
                  Rgb ink) {
    // levels[0] is read below to start the first column, so an empty series has to leave here.
    if (levels.empty())
        return;
    canvas.SetPenWidth(1);
    canvas.SetPenColor(ink);
    const PlotBox& box = kSpectrumPlotBox;
    // The index of a level is its frequency in Hz: bin 440 goes to the column of 440 Hz. Bin 0
    // opens the first column, which is why the loop starts at 1.
    int column = ColumnOfHz(0);
    int top = measureplot::RowOf(box, range, levels[0]);
    int bottom = top;
    int lastRow = top;
    // Captures by reference and so draws the column as it stands at the call; it must run before
    // column, top and bottom take their next values. The + 1 keeps a column whose top equals its
    // bottom from becoming a line of zero length.
    const auto flush = [&] { measureplot::VerticalLine(canvas, column, top, bottom + 1); };
    for (std::size_t bin = 1; bin < levels.size(); ++bin) {
        const int x = ColumnOfHz(static_cast<Real>(bin));
        const int row = measureplot::RowOf(box, range, levels[bin]);
        if (x != column) {
            flush();
            column = x;
            // If the last bin lay at row 100 and this one lies at row 60, the new column starts as
            // 60 to 100 and meets its neighbour; a further bin at row 110 in the same column
            // widens it to 60 to 110.
            top = std::min(lastRow, row);
            bottom = std::max(lastRow, row);
        } else {
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
        lastRow = row;
    }
    // A column is drawn only once a bin of the next one turns up, so the last column needs this
    // call.
    flush();
}

void DrawLegend(Canvas& canvas) {
    const int left = kSpectrumPlotBox.left;
    measureplot::LegendRow curves(canvas, left, kSpectrumPlotBox.bottom + 60);
    curves.Line(kSpectrumQuantisedInk, 3, false, "quantisiertes Signal");
    curves.Line(kSpectrumErrorInk, 3, false, "Quantisierungsfehler");
    measureplot::LegendRow floor(canvas, left, kSpectrumPlotBox.bottom + 84);
    floor.Line(kSpectrumFloorInk, kSpectrumFloorWidth, false,
               "erwarteter Boden: 10·lg(2·P / (5000·A_FS²)), P = dU² / 12");
}

} // namespace

// The range hangs on the expected floor, not on the measured levels: a floor of -90 dB asks
// RoundedRange for -130 to 20 dB.
AxisRange SpectrumLevelRange(const measure::Measurement& measurement) {
    return measureplot::RoundedRange(measurement.floorDb - 40, 20, AxisRange{-100, 20},
                                     kSpectrumDbStep);
}

void PaintSpectrumPlot(Canvas& canvas, const measure::Measurement& measurement) {
    const PlotBox& box = kSpectrumPlotBox;
    const AxisRange range = SpectrumLevelRange(measurement);
    measureplot::FillPicture(canvas, kSpectrumPlotSize.width, kSpectrumPlotSize.height);
    canvas.TextOut(box.left, 8, "Spektrum");
    const std::string window = "Fenster: " + measurement.windowName;
    canvas.TextOut(box.right - measureplot::TextWidthEstimate(window), 8, window);
    canvas.TextOut(8, box.top - 20, "Pegel in dB, bezogen auf A_FS");
    measureplot::DrawValueGrid(canvas, box, range, kSpectrumDbStep);
    DrawFrequencyAxis(canvas);
    measureplot::DrawFrame(canvas, box);

    // Over the frame: 0 Hz and 5000 Hz lie on its sides.
    DrawEnvelope(canvas, measurement.quantisedDb, range, kSpectrumQuantisedInk);
    // Drawn second, the error covers the signal's envelope where the two overlap; the floor line
    // then goes over both.
    DrawEnvelope(canvas, measurement.errorDb, range, kSpectrumErrorInk);

    canvas.SetPenColor(kSpectrumFloorInk);
    canvas.SetPenWidth(kSpectrumFloorWidth);
    // Starts one column inside box.left, which keeps it off the frame's left side.
    measureplot::HorizontalLine(canvas, box.left + 1, box.right,
                                measureplot::RowOf(box, range, measurement.floorDb));
    DrawLegend(canvas);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
}

} // namespace kvantolab
