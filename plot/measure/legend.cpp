/*
 * Lays out legend entries from left to right along one pixel row. Each LegendRow method paints its
 * sample at the running position x_ and then calls Words, which writes the text and moves x_ on,
 * so entries appear in call order. The free drawing functions serve the row and also stand alone;
 * the two shapes leave a clear brush and a pen width of 1.
 */
#include "plot/measure/legend.h"

#include "plot/measure/plot_frame.h"

#include <cmath>

namespace kvantolab::measureplot {

namespace {

constexpr int kSampleWidth = 28;
constexpr int kWordsGap = 8;
constexpr int kEntryGap = 24;
// Doubles, since DrawDashedLine measures along the line: the 28-pixel legend sample gets dashes 0
// to 12 and 20 to 28, the second one cut at the end.
constexpr double kDash = 12;
constexpr double kDashPeriod = 20;

} // namespace

void DrawDot(Canvas& canvas, int x, int y, int radius, Rgb fill) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(fill);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

void DrawSquare(Canvas& canvas, int x, int y, int radius, Rgb ink) {
    canvas.SetPenWidth(2);
    canvas.SetPenColor(ink);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(x - radius, y - radius, x + radius + 1, y + radius + 1);
    canvas.SetPenWidth(1);
}

void DrawDashedLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    // Without a length the divisions below would be by zero.
    if (length == 0)
        return;
    for (double start = 0; start < length; start += kDashPeriod) {
        const double end = std::min(start + kDash, length);
        // Both ends of a dash are computed from (x1, y1), so rounding errors don't add up along
        // the line.
        canvas.MoveTo(x1 + static_cast<int>(std::lround(dx * start / length)),
                      y1 + static_cast<int>(std::lround(dy * start / length)));
        canvas.LineTo(x1 + static_cast<int>(std::lround(dx * end / length)),
                      y1 + static_cast<int>(std::lround(dy * end / length)));
    }
}

void LegendRow::Words(std::string_view words) {
    // An entry takes 60 pixels plus its text: ten characters move x_ on by 120.
    x_ += kSampleWidth + kWordsGap;
    canvas_.TextOut(x_, row_ - 6, words);
    x_ += TextWidthEstimate(words) + kEntryGap;
}

void LegendRow::Dot(Rgb fill, int radius, std::string_view words) {
    DrawDot(canvas_, x_ + kSampleWidth / 2, row_, radius, fill);
    Words(words);
}

void LegendRow::Square(Rgb ink, int radius, std::string_view words) {
    DrawSquare(canvas_, x_ + kSampleWidth / 2, row_, radius, ink);
    Words(words);
}

void LegendRow::Marker(void (*draw)(Canvas& canvas, int x, int y), std::string_view words) {
    draw(canvas_, x_ + kSampleWidth / 2, row_);
    Words(words);
}

void LegendRow::Line(Rgb ink, int width, bool dashed, std::string_view words) {
    // Colour and width come first because both line functions draw in the pen as set.
    canvas_.SetPenColor(ink);
    canvas_.SetPenWidth(width);
    if (dashed) {
        DrawDashedLine(canvas_, x_, row_, x_ + kSampleWidth, row_);
    } else {
        HorizontalLine(canvas_, x_, x_ + kSampleWidth, row_);
    }
    canvas_.SetPenWidth(1);
    Words(words);
}

} // namespace kvantolab::measureplot
