#include "plot/mappings.h"
#include "plot/stages.h"

#include <array>

namespace kvantolab {

namespace {

// The rows of a curve array, one per plot column 60 ... 760. The continuous signal is drawn up
// to four times a redraw (view 1 and the underlays of views 2, 4 and 8); its rows are mapped
// once.
using ColumnRows = std::array<int, kCurveCapacity>;

void MapColumns(const TSignalModel& model, const std::array<Real, kCurveCapacity>& values,
                ColumnRows& rows) {
    for (int k = 0; k <= kLastColumn; ++k)
        rows[k] = ValueToY(model, values[k]);
}

// A polyline through the rows of a curve, one per plot column.
void ColumnPolyline(Canvas& canvas, const ColumnRows& rows) {
    canvas.MoveTo(kLeftX, rows[0]);
    for (int k = 0; k <= kLastColumn; ++k)
        canvas.LineTo(kLeftX + k, rows[k]);
}

// The thin silver copy of the continuous signal under views 2, 4 and 8.
void SilverUnderlay(Canvas& canvas, const ColumnRows& curveRows) {
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kSilver);
    ColumnPolyline(canvas, curveRows);
}

// Holds each value up to the column of the next sample and steps there; `column` maps a sample
// index to the column of its step.
template <typename Values, typename ColumnOf>
void Staircase(Canvas& canvas, const TSignalModel& model, const Values& values, ColumnOf column) {
    int previousY = ValueToY(model, values[0]);
    for (int i = 1; i <= model.SampleCount; ++i) {
        const int x = column(model, i);
        const int y = ValueToY(model, values[i]);
        canvas.LineTo(x, previousY);
        canvas.LineTo(x, y);
        previousY = y;
    }
}

// Two vertical lines from the zero row to the value, `offset` columns either side of x.
void DoubleBar(Canvas& canvas, int x, int offset, int zeroY, int y) {
    canvas.MoveTo(x - offset, zeroY);
    canvas.LineTo(x - offset, y);
    canvas.MoveTo(x + offset, zeroY);
    canvas.LineTo(x + offset, y);
}

void DrawContinuousSignal(Canvas& canvas, const ColumnRows& curveRows) {
    canvas.SetPenWidth(3);
    canvas.SetPenColor(kLime);
    ColumnPolyline(canvas, curveRows);
}

void DrawValueDiscreteStaircase(Canvas& canvas, const TSignalModel& model,
                                const ColumnRows& curveRows) {
    SilverUnderlay(canvas, curveRows);
    canvas.SetPenColor(kBlue);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(3);
    canvas.MoveTo(kLeftX, ValueToY(model, model.Quantised[0]));
    Staircase(canvas, model, model.Quantised, StepX);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kBlack);
}

void DrawTimeDiscreteSamples(Canvas& canvas, const TSignalModel& model, int zeroY,
                             const ColumnRows& curveRows) {
    SilverUnderlay(canvas, curveRows);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kRed);
    canvas.SetPenStyle(PenStyle::Solid);
    constexpr int r = kMarkerRadius;
    for (int i = 0; i <= model.SampleCount; ++i) {
        const int x = SampleX(model, i);
        const int y = ValueToY(model, model.Samples[i]);
        DoubleBar(canvas, x, 1, zeroY, y);
        // A filled 5 x 5 square centred on the sample.
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(kRed);
        canvas.SetPenWidth(1);
        canvas.Rectangle(x - r, y - r, x + r + 1, y + r + 1);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
}

void DrawQuantisedSamples(Canvas& canvas, const TSignalModel& model, int zeroY,
                          const ColumnRows& curveRows) {
    SilverUnderlay(canvas, curveRows);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kGreen);
    canvas.SetPenStyle(PenStyle::Solid);
    constexpr int r = kMarkerRadius;
    for (int i = 0; i <= model.SampleCount; ++i) {
        const int x = SampleX(model, i);
        const int y = ValueToY(model, model.Quantised[i]);
        DoubleBar(canvas, x, 2, zeroY, y);
        // An open circle in a 7 x 7 box around the sample; the brush is clear here.
        canvas.SetPenWidth(1);
        canvas.Ellipse(x - r - 1, y - r - 1, x + r + 2, y + r + 2);
    }
}

void DrawErrorStaircase(Canvas& canvas, const TSignalModel& model, int zeroY) {
    canvas.SetPenColor(kFuchsia);
    canvas.SetPenWidth(1);
    canvas.MoveTo(kLeftX, zeroY);
    canvas.LineTo(kLeftX, ValueToY(model, model.SampleError[0]));
    canvas.SetPenWidth(3);
    Staircase(canvas, model, model.SampleError, SampleX);
}

void DrawSignalError(Canvas& canvas, const TSignalModel& model, int zeroY) {
    canvas.SetPenColor(kMaroon);
    canvas.SetPenWidth(1);
    canvas.MoveTo(kLeftX, zeroY);
    canvas.LineTo(kLeftX, ValueToY(model, model.CurveError[0]));
    canvas.SetPenWidth(3);
    canvas.SetPenStyle(PenStyle::Solid);
    ColumnRows rows{};
    MapColumns(model, model.CurveError, rows);
    ColumnPolyline(canvas, rows);
}

} // namespace

void DrawViews(Canvas& canvas, const TSignalModel& model, std::uint8_t selection, int zeroY) {
    ColumnRows curveRows{};
    if (selection & (kShowCurve | kShowStaircase | kShowSamples | kShowQuantised))
        MapColumns(model, model.Curve, curveRows);
    if (selection & kShowCurve)
        DrawContinuousSignal(canvas, curveRows);
    if (selection & kShowStaircase)
        DrawValueDiscreteStaircase(canvas, model, curveRows);
    if (selection & kShowSamples)
        DrawTimeDiscreteSamples(canvas, model, zeroY, curveRows);
    if (selection & kShowQuantised)
        DrawQuantisedSamples(canvas, model, zeroY, curveRows);
    if (selection & kShowErrorStaircase)
        DrawErrorStaircase(canvas, model, zeroY);
    if (selection & kShowSignalError)
        DrawSignalError(canvas, model, zeroY);
}

} // namespace kvantolab
