/*
 * Places values and texts on a plot's pixel grid and draws the paper, grid and frame around them.
 * ColumnOf and RowOf hold a value to its range before scaling, so a curve cannot leave the box;
 * DrawValueGrid uses the same RowOf, which keeps its lines in step with the curves. FillPicture
 * covers the whole picture and so has to come before other drawing.
 */
#include "plot/measure/plot_frame.h"

#include "plot/measure/plot_reals.h"

#include <algorithm>

namespace kvantolab::measureplot {

namespace {

constexpr int kCellRise = 6; // a 13-row text cell is centred on a row 6 rows below its top
constexpr int kScaleTextGap = 6;

int Nearest(Real value) {
    return static_cast<int>(RoundHalfAway(value));
}

} // namespace

// The range must have high above low, as the division is by their difference.
int ColumnOf(const PlotBox& box, const AxisRange& range, Real x) {
    const Real held = std::clamp(x, range.low, range.high);
    return box.left + Nearest((held - range.low) * static_cast<Real>(box.right - box.left) /
                              (range.high - range.low));
}

int RowOf(const PlotBox& box, const AxisRange& range, Real y) {
    // clamp would let a NaN through, and it has no integer to round to.
    if (IsNan(y))
        return box.bottom;
    const Real held = std::clamp(y, range.low, range.high);
    // In a box of rows 44 to 376 with a range of 0 to 160, the value 20 gives 20 * 332 / 160 =
    // 41.5, rounded to 42, hence row 334.
    return box.bottom - Nearest((held - range.low) * static_cast<Real>(box.bottom - box.top) /
                                (range.high - range.low));
}

int TextWidthEstimate(std::string_view text) {
    int characters = 0;
    // Counts characters, not bytes: "über" has five bytes but is 24 pixels wide.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // not a UTF-8 continuation byte
            ++characters;
    return 6 * characters;
}

void TextLeftOf(Canvas& canvas, int right, int row, std::string_view text) {
    canvas.TextOut(right - TextWidthEstimate(text), row - kCellRise, text);
}

void TextCentredAt(Canvas& canvas, int column, int top, std::string_view text) {
    canvas.TextOut(column - TextWidthEstimate(text) / 2, top, text);
}

void FillPicture(Canvas& canvas, int width, int height) {
    canvas.SetPenWidth(1);
    // The pen has the paper's colour too, otherwise the rectangle would show a rim.
    canvas.SetPenColor(kPaper);
    canvas.SetBrushColor(kPaper);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(0, 0, width, height);
    canvas.SetPenColor(kAxisInk);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

void HorizontalLine(Canvas& canvas, int x1, int x2, int y) {
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
}

void VerticalLine(Canvas& canvas, int x, int y1, int y2) {
    canvas.MoveTo(x, y1);
    canvas.LineTo(x, y2);
}

void DrawValueGrid(Canvas& canvas, const PlotBox& box, const AxisRange& range, int step) {
    canvas.SetPenWidth(1);
    // With low = -30 and step = 20, Ceil(-1.5) * 20 starts the grid at -20. The step must be
    // positive or the loop would not end.
    const Real first = Ceil(range.low / step) * step;
    for (Real value = first; value <= range.high; value += step) {
        const int row = RowOf(box, range, value);
        canvas.SetPenColor(kGridInk);
        HorizontalLine(canvas, box.left, box.right, row);
        canvas.SetPenColor(kAxisInk);
        HorizontalLine(canvas, box.left - 5, box.left, row);
        TextLeftOf(canvas, box.left - kScaleTextGap - 1, row, std::to_string(Nearest(value)));
    }
}

void DrawFrame(Canvas& canvas, const PlotBox& box) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kAxisInk);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The box includes its right and bottom edges, hence the + 1.
    canvas.Rectangle(box.left, box.top, box.right + 1, box.bottom + 1);
}

// Only ever widens atLeast: with step 20, a lowest value of -37 lowers the bottom to -40 if it was
// higher. An infinite or NaN end is passed over.
AxisRange RoundedRange(Real lowest, Real highest, const AxisRange& atLeast, int step) {
    AxisRange range = atLeast;
    if (IsFinite(lowest))
        range.low = std::min(range.low, Floor(lowest / step) * step);
    if (IsFinite(highest))
        range.high = std::max(range.high, Ceil(highest / step) * step);
    return range;
}

} // namespace kvantolab::measureplot
