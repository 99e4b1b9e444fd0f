#pragma once

#include "plot/colours.h"

#include <string_view>

namespace kvantolab {

enum class PenStyle { Solid };
enum class BrushStyle { Solid, Clear, DiagCross };

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// Pen, brush and current position of a drawing surface. They belong to the surface, not to
// one redraw: whatever a redraw leaves is what the next one starts with.
struct CanvasState {
    Rgb penColor = kBlack;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    Rgb brushColor = kWhite;
    BrushStyle brushStyle = BrushStyle::Solid;
    Point position;
};

// The drawing surface the diagram is painted on, in pixels of the window's client area.
// A 1-pixel line does not paint its end point; Rectangle and Ellipse cover the columns
// x1 ... x2 - 1 and the rows y1 ... y2 - 1.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void MoveTo(int x, int y) = 0;
    // Paints from the current position to (x, y) with the pen; (x, y) becomes the position.
    virtual void LineTo(int x, int y) = 0;
    // Outline with the pen, interior with the brush (a clear brush leaves it, a hatch brush
    // paints only its lines).
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // The text with the top-left corner of its 13-row cell at (x, y), background left alone.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // A panel of the window over the picture, at (x, y) and `width` x `height` pixels: filled,
    // with a raised 1-pixel bevel (white on the top and left, grey on the bottom and right) and
    // its caption centred in the window-text colour. Pen, brush and position stay as they are.
    virtual void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) = 0;

    virtual void SetPenColor(Rgb color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetBrushColor(Rgb color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
};

} // namespace kvantolab
