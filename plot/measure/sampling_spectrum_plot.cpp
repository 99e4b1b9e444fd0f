// "Spektrum der Abtastwerte": the lines of the sampled sine from 0 to 24 kHz.
#include "plot/measure/legend.h"
#include "plot/measure/sampling_plots.h"

#include "model/number_text.h"

#include <string>

namespace kvantolab {

namespace {

using measure::SpectrumLine;
using measure::SpectrumLineKind;
using measureplot::PlotBox;

constexpr int kHzStep = 1000;
// Must stay a multiple of kHzStep, because a label is tested for only at grid positions: 3000 %
// 2000 leaves 1000 and gets a tick alone, 4000 % 2000 leaves 0 and gets the text "4".
constexpr int kHzLabelStep = 2000;
constexpr int kLineTopGap = 14; // the lines end this far below the box's top
// Has to exceed kAliasLineWidth: when both lines fall in one column, 5 - 3 = 2 pixels of the
// signal's colour remain visible beside the alias.
constexpr int kSignalLineWidth = 5;
constexpr int kNarrowLineWidth = 2;
constexpr int kAliasLineWidth = 3;

int ColumnOfHz(Real hz) {
    return measureplot::ColumnOf(kSamplingSpectrumPlotBox, kSamplingSpectrumHzRange, hz);
}

void DrawFrequencyAxis(Canvas& canvas) {
    const PlotBox& box = kSamplingSpectrumPlotBox;
    canvas.SetPenWidth(1);
    for (int hz = 0; hz <= measure::kSamplingSpectrumTopHz; hz += kHzStep) {
        const int column = ColumnOfHz(hz);
        canvas.SetPenColor(measureplot::kGridInk);
        measureplot::VerticalLine(canvas, column, box.top, box.bottom);
        canvas.SetPenColor(measureplot::kAxisInk);
        measureplot::VerticalLine(canvas, column, box.bottom, box.bottom + 5);
        if (hz % kHzLabelStep == 0)
            measureplot::TextCentredAt(canvas, column, box.bottom + 8, std::to_string(hz / 1000));
    }
    measureplot::TextCentredAt(canvas, (box.left + box.right) / 2, box.bottom + 24, "f in kHz");
}

// Only hz enters the geometry, so every line ends at the same height and the amplitude appears in
// the heading alone. The pen width is back at 1 on return, but the colour stays at ink.
void DrawLine(Canvas& canvas, Real hz, Rgb ink, int width, bool dashed) {
    const PlotBox& box = kSamplingSpectrumPlotBox;
    const int column = ColumnOfHz(hz);
    canvas.SetPenColor(ink);
    canvas.SetPenWidth(width);
    if (dashed)
        measureplot::DrawDashedLine(canvas, column, box.bottom, column, box.top + kLineTopGap);
    else
        measureplot::VerticalLine(canvas, column, box.bottom, box.top + kLineTopGap);
    canvas.SetPenWidth(1);
}

void DrawLegend(Canvas& canvas) {
    measureplot::LegendRow row(canvas, kSamplingSpectrumPlotBox.left,
                               kSamplingSpectrumPlotBox.bottom + 52);
    row.Line(kSamplingSignalInk, kSignalLineWidth, false, "Signal bei f");
    row.Line(kSamplingImageInk, kNarrowLineWidth, false, "Spiegelfrequenzen k·f_abt ± f");
    row.Line(kSamplingReconstructionInk, kAliasLineWidth, false, "Alias f_a");
    row.Line(kBlack, 1, true, "f_abt/2");
}

} // namespace

void PaintSamplingSpectrumPlot(Canvas& canvas, const measure::SamplingResult& result) {
    const PlotBox& box = kSamplingSpectrumPlotBox;
    measureplot::FillPicture(canvas, kSamplingSpectrumPlotSize.width,
                             kSamplingSpectrumPlotSize.height);
    std::string heading = FormatNumber(result.amplitude, kPattern6_3);
    // Strips the padding in front of the number. With three leading spaces the search returns 3
    // and three characters go; a text of nothing but spaces returns npos, which erases all of it
    // without an exception.
    heading.erase(0, heading.find_first_not_of(' '));
    canvas.TextOut(box.left, 8,
                   "Spektrum der Abtastwerte: Linien der Amplitude |Us| = " + heading + " V");
    if (result.filtered) {
        const std::string note = "Anti-Aliasing-Filter: Sinus entfernt";
        canvas.TextOut(box.right - measureplot::TextWidthEstimate(note), 8, note);
    }
    DrawFrequencyAxis(canvas);
    measureplot::DrawFrame(canvas, box);

    // The images first, the signal over them, the alias over the signal (where k = 0 they share
    // the column: the alias's line inside the signal's wider one).
    for (const SpectrumLine& line : result.lines)
        if (line.kind == SpectrumLineKind::Image)
            DrawLine(canvas, line.hz, kSamplingImageInk, kNarrowLineWidth, false);
    // With the filter on, the signal's line turns dashed: it marks where the sine would lie, while
    // the note above says it was removed.
    for (const SpectrumLine& line : result.lines)
        if (line.kind == SpectrumLineKind::Signal)
            DrawLine(canvas, line.hz, kSamplingSignalInk, kSignalLineWidth, result.filtered);
    for (const SpectrumLine& line : result.lines)
        if (line.kind == SpectrumLineKind::Alias)
            DrawLine(canvas, line.hz, kSamplingReconstructionInk, kAliasLineWidth, false);
    canvas.SetPenColor(kBlack);
    // The cast precedes the division so that an odd rate keeps its half: 11025 gives 5512.5 Hz,
    // not 5512.
    DrawLine(canvas, static_cast<Real>(result.rateHz) / 2, kBlack, 1, true);
    DrawLegend(canvas);
    // The caller gets the pen back black and 1 wide, whatever the legend's entries set.
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
}

} // namespace kvantolab
