#include "model/number_text.h"
#include "plot/diagram.h"
#include "plot/mappings.h"
#include "plot/stages.h"

namespace kvantolab {

namespace {

// The scale texts are written 6 rows above their line, so that the 13-row text cell is centred
// on it.
constexpr int kScaleTextX = 10;
constexpr int kScaleTextRise = 6;
// Depth of the overdrive band below the U min row.
constexpr int kLowerBandDepth = 40;

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void ScaleText(Canvas& canvas, int row, Real value) {
    canvas.TextOut(kScaleTextX, row - kScaleTextRise, FormatNumber(value, kPattern6_3));
}

} // namespace

void PaintBackground(Canvas& canvas) {
    // The pen width is whatever the last redraw left; a white outline does not show either way.
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(kWhite);
    canvas.Rectangle(0, 0, kDiagramWidth, kDiagramHeight);

    canvas.SetPenColor(kBlack);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

void DrawOverdriveMarking(Canvas& canvas, const TSignalModel& model) {
    if (!model.Overdriven)
        return;
    canvas.SetBrushColor(kOrange);
    canvas.SetBrushStyle(BrushStyle::DiagCross);
    canvas.SetPenColor(kOrange);
    // The upper band runs from the top of the window down to the U max row; the lower band from
    // the U min row downward.
    if (model.SigMax > model.Umax)
        canvas.Rectangle(kLeftX, 0, kRightX, kTopY + 1);
    if (model.SigMin < model.Umin)
        canvas.Rectangle(kLeftX, kBaseY, kRightX, kBaseY + kLowerBandDepth);
    // The brush keeps its orange colour.
    canvas.SetPenColor(kBlack);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

int DrawAxes(Canvas& canvas, const TSignalModel& model) {
    Line(canvas, 50, kBaseY, 70, kBaseY);
    ScaleText(canvas, kBaseY, model.Umin);
    Line(canvas, 50, kTopY, 70, kTopY);
    ScaleText(canvas, kTopY, model.Umax);

    const int zeroY = ZeroY(model);
    Line(canvas, 50, zeroY, 780, zeroY);
    ScaleText(canvas, zeroY, 0);
    Line(canvas, 780, zeroY, 774, zeroY - 6);
    Line(canvas, 780, zeroY, 774, zeroY + 6);
    canvas.TextOut(790, zeroY - 8, "Zeit");

    Line(canvas, kLeftX, kBaseY + 10, kLeftX, 5);
    Line(canvas, kLeftX, 5, 54, 11);
    Line(canvas, kLeftX, 5, 66, 11);
    return zeroY;
}

void DrawTmaxLine(Canvas& canvas) {
    Line(canvas, kRightX, 25, kRightX, kBaseY + 15);
}

} // namespace kvantolab
