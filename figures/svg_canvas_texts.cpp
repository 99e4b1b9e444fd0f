// The texts of the SVG canvas: <text> elements, or the glyph outlines of the window's font.
#include "figures/svg_canvas.h"

#include "figures/svg_glyphs.h"

#include <utility>

namespace kvantolab {

void SvgCanvas::AppendText(SvgNode text, std::string_view words) {
    text.name = "text";
    text.Set("font-family", font_.family)
        .Set("font-size", std::to_string(font_.pixelSize) + "px")
        .Set("fill", "#000000")
        .Set("xml:space", "preserve")
        .Set("style", "white-space:pre");
    if (font_.width)
        text.Set("textLength", SvgDecimal(font_.width(words)))
            .Set("lengthAdjust", "spacingAndGlyphs");
    text.text = words;
    body_.push_back(std::move(text));
}

void SvgCanvas::AppendOutlines(const GlyphLine& line, double x, double baseline,
                               std::string_view words) {
    SvgNode group("g");
    group.Set("role", "img").Set("aria-label", std::string(words)).Set("fill", "#000000");
    SvgNode title("title");
    title.text = words;
    group.children.push_back(std::move(title));
    for (const PlacedGlyph& glyph : line.glyphs) {
        SvgNode use("use");
        use.Set("xlink:href", SvgGlyphReference(glyph.outline))
            .Set("x", SvgDecimal(x + glyph.x))
            .Set("y", SvgDecimal(baseline + glyph.y));
        group.children.push_back(std::move(use));
    }
    body_.push_back(std::move(group));
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
    FlushPath();
    if (glyphs_ != nullptr) {
        // The window puts the top of the laid-out line where the font's whole-pixel ascent puts
        // the baseline of the cell's ascent.
        const GlyphLine line = glyphs_->Layout(text);
        const int lineTop = y + font_.cellAscent - glyphs_->MetricsAscent();
        AppendOutlines(line, x, lineTop + line.ascent, text);
        return;
    }
    SvgNode position;
    position.Set("x", std::to_string(x)).Set("y", std::to_string(y + font_.cellAscent));
    AppendText(std::move(position), text);
}

void SvgCanvas::Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) {
    FlushPath();
    const CanvasState saved = state_;
    SvgNode face("rect");
    face.Set("x", std::to_string(x))
        .Set("y", std::to_string(y))
        .Set("width", std::to_string(width))
        .Set("height", std::to_string(height))
        .Set("fill", SvgColour(fill));
    body_.push_back(std::move(face));
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    state_.penWidth = 1;
    state_.penColor = kWhite;
    MoveTo(x, bottom);
    LineTo(x, y);
    LineTo(right + 1, y);
    SetPenColor(kGrey);
    MoveTo(x, bottom);
    LineTo(right, bottom);
    LineTo(right, y - 1);
    FlushPath();
    state_ = saved;
    if (glyphs_ != nullptr) {
        // Centred as QPainter centres a single line in a rectangle.
        const GlyphLine line = glyphs_->Layout(caption);
        AppendOutlines(line, x + (width - line.advance) / 2,
                       y + (height - line.height) / 2 + line.ascent, caption);
        return;
    }
    // The text cell of 13 rows in the middle of the panel's height.
    const int baseline = y + (height - 13) / 2 + font_.cellAscent;
    SvgNode position;
    position.Set("x", SvgHalves(2 * x + width))
        .Set("y", std::to_string(baseline))
        .Set("text-anchor", "middle");
    AppendText(std::move(position), caption);
}

} // namespace kvantolab
