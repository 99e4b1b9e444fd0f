#pragma once

// What the measuring station's plots share: the box of a plot in pixels, the mapping of a value
// onto its columns or rows, the axes with their scale texts, and the legend rows.

#include "model/real.h"
#include "plot/canvas.h"

#include <string>
#include <string_view>

namespace kvantolab::measureplot {

// The fixed light palette of the plots.
inline constexpr Rgb kPaper = kWhite;
inline constexpr Rgb kGridInk{222, 222, 222};
inline constexpr Rgb kAxisInk = kBlack;

// The plot's inner box: columns left ... right and rows top ... bottom, both ends included.
struct PlotBox {
    int left;
    int top;
    int right;
    int bottom;
};

// A range of values along one side of the box, `low` at the left or bottom edge.
struct AxisRange {
    Real low;
    Real high;
};

// The column of x: left + (x - low) * (right - left) / (high - low), rounded to the nearest
// column (halves away from zero), x held to the range first.
int ColumnOf(const PlotBox& box, AxisRange range, Real x);
// The row of y, the same way, `low` on the bottom row; values below the range (minus infinity
// too) on the bottom row, above it on the top row.
int RowOf(const PlotBox& box, AxisRange range, Real y);

// The width of a text in the window font, as an estimate for placing it: 6 pixels per
// character (a digit of the 11-pixel face).
int TextWidthEstimate(std::string_view text);

// The text with its 13-row cell centred on row `row`, ending at column `right`.
void TextLeftOf(Canvas& canvas, int right, int row, std::string_view text);
// The text centred on column `column` with the top of its cell at `top`.
void TextCentredAt(Canvas& canvas, int column, int top, std::string_view text);

// The whole picture in the paper colour; leaves a 1-pixel black pen and a clear brush.
void FillPicture(Canvas& canvas, int width, int height);

// Horizontal grid lines with their scale texts left of the box every `step` from the lowest
// multiple of step in the range, then the box's frame.
void DrawValueGrid(Canvas& canvas, const PlotBox& box, AxisRange range, int step);
void DrawFrame(Canvas& canvas, const PlotBox& box);

// A short line from (x1, y) to (x2, y) in the pen as it is set.
void HorizontalLine(Canvas& canvas, int x1, int x2, int y);
void VerticalLine(Canvas& canvas, int x, int y1, int y2);

// The range from the lowest to the highest finite value of the list widened to multiples of
// `step`, but at least [low, high].
AxisRange RoundedRange(Real lowest, Real highest, AxisRange atLeast, int step);

} // namespace kvantolab::measureplot
