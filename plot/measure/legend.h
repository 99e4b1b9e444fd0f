#pragma once

// The legend rows below the measuring station's plots: a sample of each curve or marker, then
// its words.

#include "plot/canvas.h"

#include <string_view>

namespace kvantolab::measureplot {

// Where the next entry of a legend row goes.
class LegendRow {
public:
    LegendRow(Canvas& canvas, int left, int row) : canvas_(canvas), x_(left), row_(row) {}

    // A filled circle of the given radius in `fill` with a black rim.
    void Dot(Rgb fill, int radius, std::string_view words);
    // A hollow square in `ink`, 2 pixels wide.
    void Square(Rgb ink, int radius, std::string_view words);
    // A line of `width` pixels, solid or dashed.
    void Line(Rgb ink, int width, bool dashed, std::string_view words);
    // A marker that `draw` paints centred on (x, y).
    void Marker(void (*draw)(Canvas& canvas, int x, int y), std::string_view words);

private:
    void Words(std::string_view words);

    Canvas& canvas_;
    int x_;
    int row_; // the row the samples are centred on
};

// A filled circle centred on (x, y).
void DrawDot(Canvas& canvas, int x, int y, int radius, Rgb fill);
// A hollow square centred on (x, y), 2 pixels wide.
void DrawSquare(Canvas& canvas, int x, int y, int radius, Rgb ink);
// A dashed line from (x1, y1) to (x2, y2): 12 pixels drawn, 8 left out, in the pen as set.
void DrawDashedLine(Canvas& canvas, int x1, int y1, int x2, int y2);

} // namespace kvantolab::measureplot
