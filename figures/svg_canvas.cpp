/*
 * Collects drawing calls as SVG elements in body_ and puts them together as a document at the end.
 * LineTo gathers connected segments in path_, and FlushPath turns them into one element with the
 * pen of that moment. A shape therefore flushes before it adds its own element, and a new pen
 * colour or width flushes before it is stored; this keeps the drawing order and each line's own
 * pen. Fill notes the hatch colours in hatches_, from which Document writes the patterns that the
 * fills refer to.
 */
#include "figures/svg_canvas.h"

#include "figures/svg_glyphs.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kvantolab {

namespace {

// The diagonal cross hatch repeats every 8 pixels, as on the window.
constexpr int kHatchTile = 8;

// Depends on the colour alone, so the pattern's definition and the fills that name it agree:
// #ff0000 gives hatch-ff0000.
std::string HatchId(Rgb c) {
    return "hatch-" + SvgColour(c).substr(1);
}

// A coordinate through the centre of pixel `pixel`.
std::string Centre(int pixel) {
    // Pixel 3 has its centre at 3.5, written as the half of 2 * 3 + 1 = 7.
    return SvgHalves(2 * pixel + 1);
}

} // namespace

SvgCanvas::SvgCanvas(int width, int height, SvgFont font)
    : width_(width), height_(height), font_(std::move(font)) {
    body_.reserve(1024);
}

// Only the address is kept, so the outlines must outlive the canvas: Document still reads them
// after the texts are drawn.
SvgCanvas::SvgCanvas(int width, int height, SvgFont font, SvgGlyphOutlines& glyphs)
    : SvgCanvas(width, height, std::move(font)) {
    glyphs_ = &glyphs;
}

std::string SvgCanvas::Document() {
    // The last polyline may still be open in path_ and would be missing from the document
    // otherwise.
    FlushPath();
    SvgNode root("svg");
    const std::string width = std::to_string(width_);
    const std::string height = std::to_string(height_);
    const bool outlines = glyphs_ != nullptr && !glyphs_->Outlines().empty();
    root.Set("xmlns", "http://www.w3.org/2000/svg");
    if (outlines)
        root.Set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    root.Set("version", "1.1")
        .Set("width", width)
        .Set("height", height)
        .Set("viewBox", "0 0 " + width + " " + height);
    if (!hatches_.empty() || outlines) {
        SvgNode defs("defs");
        defs.childPerLine = true;
        const std::string tile = std::to_string(kHatchTile);
        for (const Rgb color : hatches_) {
            SvgNode pattern("pattern");
            pattern.Set("id", HatchId(color))
                .Set("patternUnits", "userSpaceOnUse")
                .Set("x", "0")
                .Set("y", "0")
                .Set("width", tile)
                .Set("height", tile);
            // Both diagonals of the tile: "M0,0 L8,8 M8,0 L0,8".
            std::string diagonals = "M0,0 L";
            for (const char* part : {",", " M", ",0 L0,", ""}) {
                diagonals += tile;
                diagonals += part;
            }
            SvgNode cross("path");
            cross.Set("d", diagonals)
                .Set("stroke", SvgColour(color))
                .Set("stroke-width", "1")
                .Set("fill", "none");
            pattern.children.push_back(std::move(cross));
            defs.children.push_back(std::move(pattern));
        }
        if (outlines) {
            const std::vector<std::string>& paths = glyphs_->Outlines();
            // The index makes the id, so it must stay the same index by which a placed glyph
            // refers to its outline.
            for (std::size_t i = 0; i < paths.size(); ++i) {
                SvgNode glyph("path");
                glyph.Set("id", SvgGlyphId(i)).Set("d", paths[i]);
                defs.children.push_back(std::move(glyph));
            }
        }
        root.children.push_back(std::move(defs));
    }
    root.children.reserve(root.children.size() + body_.size());
    for (SvgNode& element : body_)
        root.children.push_back(std::move(element));
    body_.clear();
    return WriteSvgDocument(root);
}

void SvgCanvas::SetStroke(SvgNode& element) const {
    // A wide pen covers a square around every pixel of the line, its ends included.
    const bool wide = state_.penWidth > 1;
    element.Set("stroke", SvgColour(state_.penColor))
        .Set("stroke-width", std::to_string(std::max(state_.penWidth, 1)))
        .Set("stroke-linecap", wide ? "square" : "butt")
        .Set("stroke-linejoin", "miter");
}

std::string SvgCanvas::Fill() {
    switch (state_.brushStyle) {
    case BrushStyle::Solid:
        return SvgColour(state_.brushColor);
    case BrushStyle::DiagCross:
        // Records a colour on its first use only, so the document defines one pattern for it
        // however many shapes share it.
        if (std::find(hatches_.begin(), hatches_.end(), state_.brushColor) == hatches_.end())
            hatches_.push_back(state_.brushColor);
        return "url(#" + HatchId(state_.brushColor) + ")";
    case BrushStyle::Clear:
        break;
    }
    return "none";
}

void SvgCanvas::FlushPath() {
    // A line needs two points, so an empty path adds no element, and flushing twice in a row does
    // no harm.
    if (path_.size() < 2) {
        path_.clear();
        return;
    }
    SvgNode element;
    if (path_.size() == 2) {
        element.name = "line";
        element.Set("x1", Centre(path_[0].x))
            .Set("y1", Centre(path_[0].y))
            .Set("x2", Centre(path_[1].x))
            .Set("y2", Centre(path_[1].y));
    } else {
        std::string points;
        points.reserve(path_.size() * 12);
        for (std::size_t i = 0; i < path_.size(); ++i) {
            if (i > 0)
                points += ' ';
            points += Centre(path_[i].x);
            points += ',';
            points += Centre(path_[i].y);
        }
        element.name = "polyline";
        element.Set("points", std::move(points));
        element.Set("fill", "none");
    }
    SetStroke(element);
    body_.push_back(std::move(element));
    path_.clear();
}

void SvgCanvas::MoveTo(int x, int y) {
    // Leaves the open path alone. LineTo decides whether the new position joins it, so a move to
    // the point where the path already ends does not split the polyline.
    state_.position = Point{x, y};
}

void SvgCanvas::LineTo(int x, int y) {
    const Point to{x, y};
    const Point from = state_.position;
    state_.position = to;
    if (to == from)
        return;
    // Lines from (0,0) to (5,0) and on to (5,5) share one path of three points. After a move to
    // (9,9) the start differs from the path's last point, so the three are written out and a new
    // path begins.
    if (path_.empty() || path_.back() != from) {
        FlushPath();
        path_.push_back(from);
    }
    path_.push_back(to);
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    FlushPath();
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    // The far edge is exclusive: x from 2 to 7 covers the pixels 2 to 6, whose centres 2.5 and 6.5
    // lie 4 apart. Equal coordinates give -1, and nothing is drawn.
    const int width = std::abs(x2 - x1) - 1;
    const int height = std::abs(y2 - y1) - 1;
    if (width < 0 || height < 0)
        return;
    SvgNode rect("rect");
    rect.Set("x", Centre(left))
        .Set("y", Centre(top))
        .Set("width", std::to_string(width))
        .Set("height", std::to_string(height))
        .Set("fill", Fill());
    SetStroke(rect);
    body_.push_back(std::move(rect));
}

void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    FlushPath();
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1) - 1; // between the centres of the outermost pixels
    const int height = std::abs(y2 - y1) - 1;
    if (width < 0 || height < 0)
        return;
    // Centre and radii in half pixels, so that odd sizes stay exact.
    SvgNode ellipse = SvgNode(width == height ? "circle" : "ellipse");
    // For x from 2 to 7 the width is 4, so the centre is half of 4 + 1 + 4 = 9, or 4.5. The radius
    // is half the width, so the width itself is what SvgHalves takes.
    ellipse.Set("cx", SvgHalves(2 * left + 1 + width)).Set("cy", SvgHalves(2 * top + 1 + height));
    if (width == height)
        ellipse.Set("r", SvgHalves(width));
    else
        ellipse.Set("rx", SvgHalves(width)).Set("ry", SvgHalves(height));
    ellipse.Set("fill", Fill());
    SetStroke(ellipse);
    body_.push_back(std::move(ellipse));
}

void SvgCanvas::SetPenColor(Rgb color) {
    // The flush must come before the assignment, because FlushPath strokes with the colour it
    // finds in state_. Setting the same colour again keeps the polyline whole.
    if (color != state_.penColor)
        FlushPath();
    state_.penColor = color;
}

void SvgCanvas::SetPenWidth(int width) {
    if (width != state_.penWidth)
        FlushPath();
    state_.penWidth = width;
}

void SvgCanvas::SetPenStyle(PenStyle style) {
    state_.penStyle = style;
}

void SvgCanvas::SetBrushColor(Rgb color) {
    // Needs no flush: an open path is written without a fill, and shapes read the brush when they
    // are drawn.
    state_.brushColor = color;
}

void SvgCanvas::SetBrushStyle(BrushStyle style) {
    state_.brushStyle = style;
}

} // namespace kvantolab
