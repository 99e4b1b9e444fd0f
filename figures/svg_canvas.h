#pragma once

#include "plot/canvas.h"

#include <string>
#include <vector>

namespace kvantolab {

// The text face of an SVG picture: the family named in the file, its size in pixels, and the
// rows from the top of a text cell to the baseline.
struct SvgFont {
    std::string family;
    int pixelSize = 11;
    int cellAscent = 11;
};

// A canvas that writes SVG elements instead of pixels, in the same coordinates: connected lines
// of one pen become one polyline, rectangles and ellipses become <rect>, <circle> and
// <ellipse>, the diagonal cross hatch a <pattern>, texts <text>. A pixel (x, y) of the window's
// surface is the square from (x, y) to (x + 1, y + 1), so strokes run through the pixel
// centres at x + 0.5.
class SvgCanvas final : public Canvas {
public:
    SvgCanvas(int width, int height, SvgFont font);

    // The whole document, with everything drawn so far.
    std::string Document();

    // The caption is centred where the viewer's font puts the middle.
    void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view text) override;

    void SetPenColor(Rgb color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushColor(Rgb color) override;
    void SetBrushStyle(BrushStyle style) override;

private:
    void FlushPath();
    void AppendText(std::string_view position, std::string_view text);
    std::string StrokeAttributes() const;
    std::string FillAttribute();

    int width_;
    int height_;
    SvgFont font_;
    CanvasState state_;
    std::vector<Point> path_; // the open polyline, drawn with the current pen
    std::vector<Rgb> hatches_;
    std::string body_;
};

} // namespace kvantolab
