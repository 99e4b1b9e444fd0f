// "Abtastung": the signal, its samples and the reconstruction over the tab's time range.
#include "plot/measure/legend.h"
#include "plot/measure/plot_reals.h"
#include "plot/measure/sampling_plots.h"

#include "model/number_text.h"

#include <algorithm>
#include <string>

namespace kvantolab {

namespace {

using measureplot::AxisRange;
using measureplot::PlotBox;

constexpr int kTimeDivisions = 10;
constexpr int kMarkerRadius = 2; // the window's markers: a 5 x 5 square, a circle in 7 x 7
// Gives a 3 x 3 square, or a circle in 5 x 5.
constexpr int kDenseMarkerRadius = 1;

std::string Trimmed(std::string text) {
    // A text of blanks alone becomes empty, because npos as the count erases to the end.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string Khz(Real hz) {
    return Trimmed(FormatNumber(hz / 1000, kPattern6_3));
}

// Hundredths of a millisecond as the shortest decimal: 5 -> "0.05", 150 -> "1.5", 300 -> "3".
std::string Milliseconds(std::int64_t hundredths) {
    // Integer arithmetic keeps the digits exact; the argument must not be negative, or the
    // remainder would yield wrong characters.
    std::string text = std::to_string(hundredths / 100);
    const std::int64_t rest = hundredths % 100;
    if (rest != 0) {
        text += '.';
        // The tens digit is written even when it is 0, which gives 5 its "0.05"; the last digit is
        // dropped when it is 0, so 150 ends as "1.5".
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

int RowOfValue(const AxisRange& range, Real value) {
    return measureplot::RowOf(kSamplingPlotBox, range, value);
}

void DrawTimeAxis(Canvas& canvas, const measure::SamplingResult& result) {
    const PlotBox& box = kSamplingPlotBox;
    // The hundredths of a millisecond in one of the ten divisions, with tmax in seconds: 0.004 s
    // gives 40, so the labels run 0, 0.4 ... 4. Rounding removes the binary error of the product;
    // the labels are exact where tmax is a multiple of 0.1 ms.
    const std::int64_t tenths = RoundToInt64(result.tmax * 10000);
    canvas.SetPenWidth(1);
    for (int j = 0; j <= kTimeDivisions; ++j) {
        // Multiplying before dividing keeps the last line on box.right; the box's 700 columns give
        // 70 per division.
        const int column = box.left + (box.right - box.left) * j / kTimeDivisions;
        canvas.SetPenColor(measureplot::kGridInk);
        measureplot::VerticalLine(canvas, column, box.top, box.bottom);
        canvas.SetPenColor(measureplot::kAxisInk);
        measureplot::VerticalLine(canvas, column, box.bottom, box.bottom + 5);
        measureplot::TextCentredAt(canvas, column, box.bottom + 8, Milliseconds(j * tenths));
    }
    measureplot::TextCentredAt(canvas, (box.left + box.right) / 2, box.bottom + 22, "t in ms");
}

// U min, 0 V and U max (or the range's ends) in the window's scale pattern, left of the box.
void DrawValueAxis(Canvas& canvas, const AxisRange& range) {
    const PlotBox& box = kSamplingPlotBox;
    canvas.SetPenWidth(1);
    // Sets its own pen colour, since the zero line below changes it between calls.
    const auto mark = [&](Real value) {
        const int row = RowOfValue(range, value);
        canvas.SetPenColor(measureplot::kAxisInk);
        measureplot::HorizontalLine(canvas, box.left - 5, box.left, row);
        measureplot::TextLeftOf(canvas, box.left - 7, row,
                                Trimmed(FormatNumber(value, kPattern6_3)));
    };
    mark(range.low);
    mark(range.high);
    // Strict on both sides: a range that starts or ends at 0 already has that mark from the calls
    // above.
    if (range.low < 0 && range.high > 0) {
        const int zero = RowOfValue(range, 0);
        canvas.SetPenColor(kSamplingZeroInk);
        measureplot::HorizontalLine(canvas, box.left + 1, box.right, zero);
        // A text cell is 13 rows high, so 0 is labelled only if it stays clear of both end labels.
        // For -0.1 to 5 V over 270 rows, zero lies 5 rows above the bottom: the line is drawn, the
        // label left out.
        if (zero - RowOfValue(range, range.high) > 13 && RowOfValue(range, range.low) - zero > 13)
            mark(0);
    }
}

// Joins one value per pixel column, values[k] at left + k, so the array has to be computed for
// these same columns. RowOf holds values to the range: a reconstruction that overshoots it runs
// flat along the box's edge.
void DrawColumns(Canvas& canvas, const std::array<Real, kCurveCapacity>& values,
                 const AxisRange& range, Rgb ink, int width) {
    canvas.SetPenColor(ink);
    canvas.SetPenWidth(width);
    const int left = kSamplingPlotBox.left;
    canvas.MoveTo(left, RowOfValue(range, values[0]));
    for (int k = 1; k <= kLastColumn; ++k)
        canvas.LineTo(left + k, RowOfValue(range, values[static_cast<std::size_t>(k)]));
    canvas.SetPenWidth(1);
}

// The window's marker of U1: a filled square in the samples' colour.
void FilledSquare(Canvas& canvas, int x, int y, int radius) {
    canvas.SetPenWidth(1);
    // Pen and brush share the colour so that the rim does not stand out from the filling.
    canvas.SetPenColor(kSamplingSampleInk);
    canvas.SetBrushColor(kSamplingSampleInk);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(x - radius, y - radius, x + radius + 1, y + radius + 1);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

// The window's marker of U3: an open circle.
void OpenCircle(Canvas& canvas, int x, int y, int radius) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kSamplingQuantisedInk);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // One pixel wider on each side than the square of the same radius, which leaves the circle
    // some open inside.
    canvas.Ellipse(x - radius - 1, y - radius - 1, x + radius + 2, y + radius + 2);
}

// Picks stems and marker size from the sample spacing, then draws every sample in time order.
// sampleValues must hold a value for each entry of sampleTimes.
void DrawSamples(Canvas& canvas, const measure::SamplingResult& result, const AxisRange& range) {
    const AxisRange time{0, result.tmax};
    const bool quantised = result.settings.quantised;
    const Rgb ink = quantised ? kSamplingQuantisedInk : kSamplingSampleInk;
    const std::size_t count = result.sampleTimes.size();
    // The columns from one sample to the next.
    const int spacing = count > 1
                            ? measureplot::ColumnOf(kSamplingPlotBox, time, result.sampleTimes[1]) -
                                  kSamplingPlotBox.left
                            : kSamplingPlotBox.right - kSamplingPlotBox.left;
    // The spacing is taken from the second sample alone, which presumes that the first lies at t =
    // 0 and the rest follow evenly; a single sample counts as having the full width. Over 4 ms,
    // samples 0.04 ms apart are 7 columns apart and get stems and full markers, 0.025 ms gives 4
    // columns and full markers without stems, 0.01 ms gives 2 columns and small markers.
    const bool stems = spacing >= kSamplingStemSpacing;
    const int radius = spacing >= kSamplingFullMarkerSpacing ? kMarkerRadius : kDenseMarkerRadius;
    // Where the range does not contain 0, the stems start from the end of the range nearest to it.
    const int stemFoot = RowOfValue(range, std::clamp(Real(0), range.low, range.high));
    for (std::size_t n = 0; n < count; ++n) {
        const int x = measureplot::ColumnOf(kSamplingPlotBox, time, result.sampleTimes[n]);
        const int y = RowOfValue(range, result.sampleValues[n]);
        // The stem goes first so that the marker is painted over its end.
        if (stems) {
            canvas.SetPenWidth(1);
            canvas.SetPenColor(ink);
            measureplot::VerticalLine(canvas, x, stemFoot, y);
        }
        if (quantised)
            OpenCircle(canvas, x, y, radius);
        else
            FilledSquare(canvas, x, y, radius);
    }
}

void DrawLegend(Canvas& canvas, const measure::SamplingResult& result) {
    const int left = kSamplingPlotBox.left;
    // Centred on row 350, below the time axis texts; the second row at 368 still fits its 13-row
    // text into the picture's 380 rows.
    measureplot::LegendRow first(canvas, left, kSamplingPlotBox.bottom + 50);
    first.Line(kSamplingSignalInk, kSamplingSignalWidth, false,
               "U(t) = Uo + |Us|·sin(2π·f·t + phi)");
    // The lambdas capture nothing, as Marker takes a plain function pointer. They show the full
    // marker size even where DrawSamples uses the smaller one.
    if (result.settings.quantised)
        first.Marker([](Canvas& c, int x, int y) { OpenCircle(c, x, y, kMarkerRadius); },
                     "quantisierte Abtastwerte U3 bei t = n / f_abt");
    else
        first.Marker([](Canvas& c, int x, int y) { FilledSquare(c, x, y, kMarkerRadius); },
                     "Abtastwerte U1 bei t = n / f_abt");
    measureplot::LegendRow second(canvas, left, kSamplingPlotBox.bottom + 68);
    second.Line(kSamplingReconstructionInk, kSamplingReconstructionWidth, false,
                result.settings.quantised
                    ? "Rekonstruktion aus den quantisierten Abtastwerten, bandbegrenzt auf "
                      "f_abt/2"
                    : "Rekonstruktion aus den Abtastwerten, bandbegrenzt auf f_abt/2");
}

std::string Heading(const measure::SamplingResult& result) {
    // The sampling rate is quoted with its text from kSamplingRates, while the two other
    // frequencies are formatted by Khz.
    const std::size_t item = static_cast<std::size_t>(result.settings.rateItem);
    return "Abtastung: f = " + Khz(result.settings.freqHz) +
           " kHz, f_abt = " + kSamplingRates.at(item).text +
           " kHz, k = " + std::to_string(result.figures.k) +
           ", f_a = " + Khz(result.figures.aliasHz) + " kHz";
}

} // namespace

AxisRange SamplingValueRange(const measure::SamplingResult& result) {
    // The amplitude may be negative, and without Fabs the two sums would swap ends. With U 0 to 5,
    // offset 2.5 and amplitude -3 the range is -0.5 to 5.5.
    const Real amplitude = Fabs(result.amplitude);
    return {std::min(result.umin, result.offset - amplitude),
            std::max(result.umax, result.offset + amplitude)};
}

// Paints from back to front: paper, texts and axes, frame, then the curves with the samples
// between them. The one range computed here goes to the axis, the curves and the samples, so that
// equal values share a row in all of them.
void PaintSamplingPlot(Canvas& canvas, const measure::SamplingResult& result) {
    const PlotBox& box = kSamplingPlotBox;
    const AxisRange range = SamplingValueRange(result);
    measureplot::FillPicture(canvas, kSamplingPlotSize.width, kSamplingPlotSize.height);
    canvas.TextOut(box.left, 8, Heading(result));
    if (result.filtered) {
        const std::string note = "Anti-Aliasing-Filter: Sinus entfernt, es bleibt Uo";
        // Right-aligned on the box's edge by the estimated width, on the same row as the heading.
        canvas.TextOut(box.right - measureplot::TextWidthEstimate(note), 8, note);
    }
    canvas.TextOut(8, box.top - 20, "U in V");
    DrawTimeAxis(canvas, result);
    DrawValueAxis(canvas, range);
    // After the axes, so that the black frame covers the grey grid lines on the box's edges.
    measureplot::DrawFrame(canvas, box);

    // The reconstruction over the samples: where they lie close it still shows between them.
    DrawColumns(canvas, result.signal, range, kSamplingSignalInk, kSamplingSignalWidth);
    DrawSamples(canvas, result, range);
    DrawColumns(canvas, result.reconstruction, range, kSamplingReconstructionInk,
                kSamplingReconstructionWidth);
    DrawLegend(canvas, result);
    // Leaves the canvas with a thin black pen and a clear brush, whatever the legend set last.
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

} // namespace kvantolab
