#include "plot/mappings.h"
#include "plot/raster_canvas.h"
#include "plot/stages.h"
#include "plot/views.h"

namespace kvantolab {

namespace {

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

// The thin silver copy of the continuous signal under a view.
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

enum class Marker {
    FilledSquare, // 5 x 5, outline and fill in the view's colour
    OpenCircle,   // in a 7 x 7 box; the brush is clear here
};

// A double bar from the zero row and a marker at every sample of `values`.
void SampleMarkers(Canvas& canvas, const ViewInput& input, Rgb colour,
                   const std::array<Real, kSampleCapacity>& values, int barOffset, Marker marker) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(colour);
    canvas.SetPenStyle(PenStyle::Solid);
    constexpr int r = kMarkerRadius;
    for (int i = 0; i <= input.model.SampleCount; ++i) {
        const int x = SampleX(input.model, i);
        const int y = ValueToY(input.model, values[i]);
        DoubleBar(canvas, x, barOffset, input.zeroY, y);
        if (marker == Marker::FilledSquare) {
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.SetBrushColor(colour);
            canvas.SetPenWidth(1);
            canvas.Rectangle(x - r, y - r, x + r + 1, y + r + 1);
        } else {
            canvas.SetPenWidth(1);
            canvas.Ellipse(x - r - 1, y - r - 1, x + r + 2, y + r + 2);
        }
    }
    if (marker == Marker::FilledSquare)
        canvas.SetBrushStyle(BrushStyle::Clear);
}

// An error trace begins with a 1-pixel segment in column 60 from the zero row to its first value.
void ErrorStart(Canvas& canvas, const ViewInput& input, Rgb colour, Real first) {
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(1);
    canvas.MoveTo(kLeftX, input.zeroY);
    canvas.LineTo(kLeftX, ValueToY(input.model, first));
    canvas.SetPenWidth(3);
}

} // namespace

void DrawContinuousSignal(Canvas& canvas, const ViewInput& input, Rgb colour) {
    canvas.SetPenWidth(3);
    canvas.SetPenColor(colour);
    ColumnPolyline(canvas, input.curveRows);
}

void DrawValueDiscreteStaircase(Canvas& canvas, const ViewInput& input, Rgb colour) {
    canvas.SetPenColor(colour);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(3);
    canvas.MoveTo(kLeftX, ValueToY(input.model, input.model.Quantised[0]));
    Staircase(canvas, input.model, input.model.Quantised, StepX);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(kBlack);
}

void DrawTimeDiscreteSamples(Canvas& canvas, const ViewInput& input, Rgb colour) {
    SampleMarkers(canvas, input, colour, input.model.Samples, 1, Marker::FilledSquare);
}

void DrawQuantisedSamples(Canvas& canvas, const ViewInput& input, Rgb colour) {
    SampleMarkers(canvas, input, colour, input.model.Quantised, 2, Marker::OpenCircle);
}

void DrawErrorStaircase(Canvas& canvas, const ViewInput& input, Rgb colour) {
    ErrorStart(canvas, input, colour, input.model.SampleError[0]);
    Staircase(canvas, input.model, input.model.SampleError, SampleX);
}

void DrawSignalError(Canvas& canvas, const ViewInput& input, Rgb colour) {
    ErrorStart(canvas, input, colour, input.model.CurveError[0]);
    canvas.SetPenStyle(PenStyle::Solid);
    ColumnRows rows{};
    MapColumns(input.model, input.model.CurveError, rows);
    ColumnPolyline(canvas, rows);
}

namespace {

// Whether the silver underlay of `view` is painted over by the identical underlay of a later
// selected view on a canvas where that leaves no trace of it: every pixel it would paint is
// painted silver again later, so nothing of what lies between shows there either. On a vector
// picture or through a QPainter every underlay is painted.
bool UnderlayPaintedOver(const Canvas& canvas, const View& view, std::uint8_t selection) {
    const auto* raster = dynamic_cast<const RasterCanvas*>(&canvas);
    if (raster == nullptr || !raster->ReplacesPixels())
        return false;
    bool later = false;
    for (const View& other : kViews) {
        if (later && other.underlay && (selection & other.bit) != 0)
            return true;
        later = later || &other == &view;
    }
    return false;
}

} // namespace

void DrawViews(Canvas& canvas, const TSignalModel& model, std::uint8_t selection, int zeroY) {
    // The continuous signal is drawn up to four times a redraw (view 1 and three underlays);
    // its rows are mapped once.
    ColumnRows curveRows{};
    for (const View& view : kViews)
        if ((selection & view.bit) != 0 && view.readsCurve) {
            MapColumns(model, model.Curve, curveRows);
            break;
        }
    const ViewInput input{model, zeroY, curveRows};
    for (const View& view : kViews) {
        if ((selection & view.bit) == 0)
            continue;
        if (view.underlay && !UnderlayPaintedOver(canvas, view, selection))
            SilverUnderlay(canvas, curveRows);
        view.draw(canvas, input, view.colour);
    }
}

} // namespace kvantolab
