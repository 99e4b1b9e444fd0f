#include "figures/svg_canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace kvantolab {

namespace {

// The diagonal cross hatch repeats every 8 pixels, as on the window.
constexpr int kHatchTile = 8;

std::string Hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string HatchId(Rgb c) {
    return "hatch-" + Hex(c).substr(1);
}

// The text of twice / 2, exact: "3", "3.5", "-0.5".
std::string Halves(int twice) {
    const int magnitude = std::abs(twice);
    std::string text = std::to_string(magnitude / 2);
    if (magnitude % 2 != 0)
        text += ".5";
    return twice < 0 ? "-" + text : text;
}

// A coordinate through the centre of pixel `pixel`.
std::string Centre(int pixel) {
    return Halves(2 * pixel + 1);
}

void Append(std::string& out, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts)
        out += part;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

SvgCanvas::SvgCanvas(int width, int height, SvgFont font)
    : width_(width), height_(height), font_(std::move(font)) {
    body_.reserve(std::size_t{64} * 1024);
}

std::string SvgCanvas::Document() {
    FlushPath();
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
           std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
    if (!hatches_.empty()) {
        doc += "<defs>\n";
        const std::string tile = std::to_string(kHatchTile);
        for (const Rgb color : hatches_)
            Append(doc, {"<pattern id=\"",
                         HatchId(color),
                         "\" patternUnits=\"userSpaceOnUse\"",
                         " x=\"0\" y=\"0\" width=\"",
                         tile,
                         "\" height=\"",
                         tile,
                         "\">",
                         "<path d=\"M0,0 L",
                         tile,
                         ",",
                         tile,
                         " M",
                         tile,
                         ",0 L0,",
                         tile,
                         "\"",
                         " stroke=\"",
                         Hex(color),
                         "\" stroke-width=\"1\" fill=\"none\"/>",
                         "</pattern>\n"});
        doc += "</defs>\n";
    }
    doc += body_;
    doc += "</svg>\n";
    return doc;
}

std::string SvgCanvas::StrokeAttributes() const {
    // A wide pen covers a square around every pixel of the line, its ends included.
    const bool wide = state_.penWidth > 1;
    return "stroke=\"" + Hex(state_.penColor) + "\" stroke-width=\"" +
           std::to_string(std::max(state_.penWidth, 1)) + "\" stroke-linecap=\"" +
           (wide ? "square" : "butt") + "\" stroke-linejoin=\"miter\"";
}

std::string SvgCanvas::FillAttribute() {
    switch (state_.brushStyle) {
    case BrushStyle::Solid:
        return "fill=\"" + Hex(state_.brushColor) + "\"";
    case BrushStyle::DiagCross:
        if (std::find(hatches_.begin(), hatches_.end(), state_.brushColor) == hatches_.end())
            hatches_.push_back(state_.brushColor);
        return "fill=\"url(#" + HatchId(state_.brushColor) + ")\"";
    case BrushStyle::Clear:
        break;
    }
    return "fill=\"none\"";
}

void SvgCanvas::FlushPath() {
    if (path_.size() < 2) {
        path_.clear();
        return;
    }
    if (path_.size() == 2) {
        body_ += "<line x1=\"" + Centre(path_[0].x) + "\" y1=\"" + Centre(path_[0].y) + "\" x2=\"" +
                 Centre(path_[1].x) + "\" y2=\"" + Centre(path_[1].y) + "\" ";
    } else {
        body_ += "<polyline points=\"";
        for (std::size_t i = 0; i < path_.size(); ++i) {
            if (i > 0)
                body_ += ' ';
            body_ += Centre(path_[i].x);
            body_ += ',';
            body_ += Centre(path_[i].y);
        }
        body_ += "\" fill=\"none\" ";
    }
    body_ += StrokeAttributes();
    body_ += "/>\n";
    path_.clear();
}

void SvgCanvas::MoveTo(int x, int y) {
    state_.position = Point{x, y};
}

void SvgCanvas::LineTo(int x, int y) {
    const Point to{x, y};
    const Point from = state_.position;
    state_.position = to;
    if (to == from)
        return;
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
    const int width = std::abs(x2 - x1) - 1;
    const int height = std::abs(y2 - y1) - 1;
    if (width < 0 || height < 0)
        return;
    body_ += "<rect x=\"" + Centre(left) + "\" y=\"" + Centre(top) + "\" width=\"" +
             std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" " +
             FillAttribute() + " " + StrokeAttributes() + "/>\n";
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
    const std::string centre =
        "cx=\"" + Halves(2 * left + 1 + width) + "\" cy=\"" + Halves(2 * top + 1 + height) + "\" ";
    if (width == height)
        body_ += "<circle " + centre + "r=\"" + Halves(width) + "\" ";
    else
        body_ +=
            "<ellipse " + centre + "rx=\"" + Halves(width) + "\" ry=\"" + Halves(height) + "\" ";
    body_ += FillAttribute() + " " + StrokeAttributes() + "/>\n";
}

void SvgCanvas::AppendText(std::string_view position, std::string_view text) {
    Append(body_, {"<text ", position, " font-family=\""});
    AppendEscaped(body_, font_.family);
    Append(body_, {"\" font-size=\"", std::to_string(font_.pixelSize),
                   "px\" fill=\"#000000\" xml:space=\"preserve\" style=\"white-space:pre\">"});
    AppendEscaped(body_, text);
    body_ += "</text>\n";
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
    FlushPath();
    AppendText("x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + font_.cellAscent) + "\"",
               text);
}

void SvgCanvas::Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) {
    FlushPath();
    const CanvasState saved = state_;
    Append(body_, {"<rect x=\"", std::to_string(x), "\" y=\"", std::to_string(y), "\" width=\"",
                   std::to_string(width), "\" height=\"", std::to_string(height), "\" fill=\"",
                   Hex(fill), "\"/>\n"});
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
    // The text cell of 13 rows in the middle of the panel's height.
    const int baseline = y + (height - 13) / 2 + font_.cellAscent;
    AppendText("x=\"" + Halves(2 * x + width) + "\" y=\"" + std::to_string(baseline) +
                   "\" text-anchor=\"middle\"",
               caption);
}

void SvgCanvas::SetPenColor(Rgb color) {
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
    state_.brushColor = color;
}

void SvgCanvas::SetBrushStyle(BrushStyle style) {
    state_.brushStyle = style;
}

} // namespace kvantolab
