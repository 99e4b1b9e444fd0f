// "S/N über N": the measured S/N beside the theory for every N of the table.
#include "plot/measure/legend.h"
#include "plot/measure/measure_plots.h"
#include "plot/measure/plot_reals.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kvantolab {

namespace {

using measureplot::AxisRange;
using measureplot::PlotBox;

constexpr int kTheoryWidth = 3;
// The resolutions labelled under the axis: those the window's list offers.
constexpr int kLabelledBits[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24};

int ColumnOfBits(int bits) {
    return measureplot::ColumnOf(kSnPlotBox, kSnBitRange, bits);
}

void DrawBitAxis(Canvas& canvas) {
    const PlotBox& box = kSnPlotBox;
    canvas.SetPenWidth(1);
    // The lower bound is rounded before the cast, since a cast alone truncates: from 1.5 it would
    // start at 1, left of the range. The upper test uses the real bound, so 24.5 would end the
    // loop at 24.
    for (int bits = static_cast<int>(measureplot::RoundHalfAway(kSnBitRange.low));
         bits <= kSnBitRange.high; ++bits) {
        const int column = ColumnOfBits(bits);
        canvas.SetPenColor(measureplot::kGridInk);
        measureplot::VerticalLine(canvas, column, box.top, box.bottom);
        canvas.SetPenColor(measureplot::kAxisInk);
        measureplot::VerticalLine(canvas, column, box.bottom, box.bottom + 5);
    }
    // The labels have their own loop because they are spaced unevenly: 9 and 11, for example, are
    // not in the list. The list does not follow kSnBitRange, so a change of one calls for a look
    // at the other.
    for (const int bits : kLabelledBits)
        measureplot::TextCentredAt(canvas, ColumnOfBits(bits), box.bottom + 8,
                                   std::to_string(bits));
    measureplot::TextCentredAt(canvas, (box.left + box.right) / 2, box.bottom + 26,
                               "Auflösung N in Bit");
}

// A polyline through one value per row; non-finite values break it.
template <typename Value>
void DrawCurve(Canvas& canvas, const measure::Measurement& m, const AxisRange& range, Value value,
               bool dashed) {
    // True while the previous row gave a point to connect from. For the values 10, infinity, 20,
    // 30 only the segment from 20 to 30 is drawn; the lone 10 leaves no mark. The pen's colour and
    // width are not set here, so the caller sets them first.
    bool open = false;
    int lastX = 0;
    int lastY = 0;
    for (const measure::SnRow& row : m.table) {
        const Real v = value(row);
        if (!measureplot::IsFinite(v)) {
            open = false;
            continue;
        }
        const int x = ColumnOfBits(row.bits);
        const int y = measureplot::RowOf(kSnPlotBox, range, v);
        if (open && dashed) {
            measureplot::DrawDashedLine(canvas, lastX, lastY, x, y);
        } else if (open) {
            canvas.MoveTo(lastX, lastY);
            canvas.LineTo(x, y);
        }
        open = true;
        lastX = x;
        lastY = y;
    }
}

void DrawLegend(Canvas& canvas, bool anyOverdriven) {
    const int left = kSnPlotBox.left;
    measureplot::LegendRow markers(canvas, left, kSnPlotBox.bottom + 60);
    markers.Dot(kSnWindowInk, kSnMarkerRadius, "S/N wie im Fenster (Uq eff)");
    markers.Square(kSnTotalInk, kSnMarkerRadius + 1, "S/N gegen den Gesamtfehler");
    if (anyOverdriven)
        markers.Dot(kSnOverdrivenInk, kSnMarkerRadius, "übersteuert");
    measureplot::LegendRow lines(canvas, left, kSnPlotBox.bottom + 84);
    lines.Line(kSnTheoryInk, kTheoryWidth, false, "20·lg(U eff·√12 / dU)");
    lines.Line(kSnTextbookInk, kTheoryWidth, true, "6,02·N + 1,76 dB");
}

} // namespace

AxisRange SnValueRange(const measure::Measurement& measurement) {
    // Starting from +infinity and -infinity, the first finite value replaces both: 50 makes the
    // range 50 to 50. If no value is finite the pair stays inverted and reaches RoundedRange that
    // way, along with AxisRange{0, 160}.
    Real lowest = std::numeric_limits<Real>::infinity();
    Real highest = -lowest;
    for (const measure::SnRow& row : measurement.table) {
        for (const Real v : {row.snDb, row.totalSnDb, row.theoryDb, row.lineDb}) {
            // One infinite value would otherwise push a bound to infinity and leave the axis no
            // usable scale. DrawCurve and the marker loop apply the same test, so a value skipped
            // here is not drawn either.
            if (!measureplot::IsFinite(v))
                continue;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    return measureplot::RoundedRange(lowest, highest, AxisRange{0, 160}, kSnDbStep);
}

void PaintSnPlot(Canvas& canvas, const measure::Measurement& measurement) {
    const PlotBox& box = kSnPlotBox;
    // The grid, the curves and the markers share this one range; with separate ranges the points
    // would no longer match the grid.
    const AxisRange range = SnValueRange(measurement);
    measureplot::FillPicture(canvas, kSnPlotSize.width, kSnPlotSize.height);
    canvas.TextOut(box.left, 8, "S/N über N");
    canvas.TextOut(8, box.top - 20, "S/N in dB");
    measureplot::DrawValueGrid(canvas, box, range, kSnDbStep);
    DrawBitAxis(canvas);
    measureplot::DrawFrame(canvas, box);

    canvas.SetPenWidth(kTheoryWidth);
    canvas.SetPenColor(kSnTheoryInk);
    DrawCurve(
        canvas, measurement, range, [](const measure::SnRow& r) { return r.theoryDb; }, false);
    canvas.SetPenColor(kSnTextbookInk);
    DrawCurve(
        canvas, measurement, range, [](const measure::SnRow& r) { return r.lineDb; }, true);

    // Collected while the markers are drawn, so the legend has to come after the loop.
    bool anyOverdriven = false;
    for (const measure::SnRow& row : measurement.table) {
        const int x = ColumnOfBits(row.bits);
        anyOverdriven = anyOverdriven || row.overdriven;
        // The square goes first and is 1 larger in radius, so that it still shows around the dot
        // when both values fall on the same row.
        if (measureplot::IsFinite(row.totalSnDb))
            measureplot::DrawSquare(canvas, x, measureplot::RowOf(box, range, row.totalSnDb),
                                    kSnMarkerRadius + 1, kSnTotalInk);
        if (measureplot::IsFinite(row.snDb))
            measureplot::DrawDot(canvas, x, measureplot::RowOf(box, range, row.snDb),
                                 kSnMarkerRadius, row.overdriven ? kSnOverdrivenInk : kSnWindowInk);
    }
    DrawLegend(canvas, anyOverdriven);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
}

} // namespace kvantolab
