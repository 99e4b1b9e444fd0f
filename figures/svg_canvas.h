#pragma once

#include "figures/svg_document.h"
#include "plot/canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace kvantolab {

class SvgGlyphOutlines;
struct GlyphLine;

// The text face of an SVG picture: the family named in the file, its size in pixels, the rows
// from the top of a text cell to the baseline, and, when known, the width of a text in the
// window's font: a viewer that honours textLength then draws the text that wide whatever font
// it has.
struct SvgFont {
    std::string family;
    int pixelSize = 11;
    int cellAscent = 11;
    std::function<double(std::string_view)> width = nullptr;
};

// A canvas that writes SVG elements instead of pixels, in the same coordinates: connected lines
// of one pen become one polyline, rectangles and ellipses become <rect>, <circle> and
// <ellipse>, the diagonal cross hatch a <pattern>, texts <text> elements or glyph outlines. A
// pixel (x, y) of the window's
// surface is the square from (x, y) to (x + 1, y + 1), so strokes run through the pixel
// centres at x + 0.5.
class SvgCanvas final : public Canvas {
public:
    // Texts as <text> elements in `font`: editable, but as wide as the viewer's font makes them.
    SvgCanvas(int width, int height, SvgFont font);
    // Texts as the outlines of the glyphs of `glyphs`, placed where the window draws them, so
    // they keep their extent in any viewer, whatever fonts it has. Each glyph is defined once
    // and used where it appears; each text is a group that names its words (aria-label and
    // <title>) for searching and for screen readers.
    SvgCanvas(int width, int height, SvgFont font, SvgGlyphOutlines& glyphs);

    // The whole document, with everything drawn so far.
    std::string Document();

    // The caption is centred where the viewer's font puts the middle (outlines: where the
    // window puts it).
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
    // The <text> element: `text` holds its position, `words` become its content.
    void AppendText(SvgNode text, std::string_view words);
    // The glyphs of `line` with the left end of its baseline at (x, baseline).
    void AppendOutlines(const GlyphLine& line, double x, double baseline, std::string_view words);
    void SetStroke(SvgNode& element) const;
    std::string Fill(); // the value of the fill attribute for the brush

    int width_;
    int height_;
    SvgFont font_;
    SvgGlyphOutlines* glyphs_ = nullptr; // none: texts as <text>
    CanvasState state_;
    std::vector<Point> path_; // the open polyline, drawn with the current pen
    std::vector<Rgb> hatches_;
    std::vector<SvgNode> body_; // the elements after <defs>
};

} // namespace kvantolab
