// What the Qt canvas paints for its boxes, ellipses and texts, pixel by pixel, and the state
// it hands on to the next canvas.

#include "tests/plot/qt/qt_canvas_fixture.h"

#include <algorithm>

namespace kvantolab::test {
namespace {

// The pen is left as the state starts with, black and one pixel wide. The box from (10, 20) to
// (20, 25) paints columns 10 to 19 and rows 20 to 24, with the outline inside these bounds.
TEST_F(QtCanvasTest, RectangleCoversItsBoxWithoutTheRightAndBottomEdge) {
    Paint([](Canvas& c) {
        c.SetBrushStyle(BrushStyle::Solid);
        c.SetBrushColor(kRed);
        c.Rectangle(10, 20, 20, 25);
    });
    // The scan goes at least two pixels beyond the box on each side, so an outline that is too
    // large fails as well.
    for (int y = 18; y <= 27; ++y)
        for (int x = 8; x <= 22; ++x) {
            Rgb expected = kWhite;
            if (x >= 10 && x <= 19 && y >= 20 && y <= 24)
                expected = (x == 10 || x == 19 || y == 20 || y == 24) ? kBlack : kRed;
            EXPECT_EQ(At(x, y), expected) << x << ", " << y;
        }
}

TEST_F(QtCanvasTest, ClearBrushLeavesTheInterior) {
    // On a blue ground a brush that paints nothing differs from one that paints white.
    image.fill(QColor(0, 0, 255));
    Paint([](Canvas& c) {
        c.SetBrushStyle(BrushStyle::Clear);
        c.Rectangle(10, 10, 30, 30);
        c.Ellipse(40, 10, 60, 30);
    });
    EXPECT_EQ(At(10, 10), kBlack);
    // The last painted corner, one pixel before the given right and bottom edge of 30.
    EXPECT_EQ(At(29, 29), kBlack);
    EXPECT_EQ(At(20, 20), kBlue);
    EXPECT_EQ(At(50, 20), kBlue);
    EXPECT_EQ(At(50, 10), kBlack);
}

TEST_F(QtCanvasTest, HatchPaintsOnlyItsLines) {
    // A black line through the box must show between the hatch lines.
    Paint([](Canvas& c) {
        // Ends at column 120, which is left out, so row 40 is black over the full width of the
        // image.
        c.MoveTo(0, 40);
        c.LineTo(120, 40);
        c.SetPenColor(kOrange);
        c.SetBrushColor(kOrange);
        c.SetBrushStyle(BrushStyle::DiagCross);
        c.Rectangle(20, 20, 100, 60);
    });
    // The outline takes columns 20 and 99 and rows 20 and 59. This leaves columns 21 to 98 and
    // rows 21 to 58, or 2964 pixels.
    const int inside = 78 * 38;
    const int orangeInside = PixelsOf(image, kOrange, 21, 21, 98, 58);
    // Limits of 370 and 1482 pixels tell a hatch from an empty and from a solid interior without
    // fixing where its lines fall.
    EXPECT_GT(orangeInside, inside / 8);
    EXPECT_LT(orangeInside, inside / 2);
    EXPECT_GT(PixelsOf(image, kWhite, 21, 21, 98, 58), inside / 2);
    // More than 40 of the 78 black pixels in this row must survive; a hatch with an opaque
    // background would cover them.
    EXPECT_GT(PixelsOf(image, kBlack, 21, 40, 98, 40), 40);
    EXPECT_EQ(PixelsOf(image, kOrange, 20, 20, 99, 20), 80); // outline
    EXPECT_EQ(PixelsOf(image, kOrange, 20, 59, 99, 59), 80);
    // Column 100 and row 60 lie just outside the box, so neither outline nor hatch may reach them.
    EXPECT_EQ(PixelsOf(image, kOrange, 100, 0, 100, 89), 0);
    EXPECT_EQ(PixelsOf(image, kOrange, 0, 60, 119, 60), 0);
}

TEST_F(QtCanvasTest, WidePenRectangleInItsOwnColourFillsTheBox) {
    // Starts black, so any gap between the wide outline and the fill, or a missed last row or
    // column, lowers the count of white pixels below.
    image.fill(Qt::black);
    Paint([&](Canvas& c) {
        c.SetPenWidth(3);
        c.SetPenColor(kWhite);
        c.SetBrushColor(kWhite);
        c.SetBrushStyle(BrushStyle::Solid);
        c.Rectangle(0, 0, image.width(), image.height());
    });
    EXPECT_EQ(PixelsOf(image, kWhite), image.width() * image.height());
}

TEST_F(QtCanvasTest, MarkerCircleFillsItsBox) {
    // The 7 x 7 marker circle around (50, 40), as an outline touching all four sides.
    Paint([](Canvas& c) {
        c.SetBrushStyle(BrushStyle::Clear);
        // The right and bottom bounds are left out: columns 47 to 53 and rows 37 to 43 give seven
        // pixels each way with (50, 40) in the middle.
        c.Ellipse(47, 37, 54, 44);
    });
    const char* const rows[] = {"..###..", ".#...#.", "#.....#", "#.....#",
                                "#.....#", ".#...#.", "..###.."};
    // Each # is offset by the box corner: the first one, in row 0 and column 2, stands for the
    // pixel (49, 37).
    PixelSet expected;
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx)
            if (rows[dy][dx] == '#')
                expected.insert({47 + dx, 37 + dy});
    EXPECT_EQ(Painted(), expected);
}

TEST_F(QtCanvasTest, FilledEllipseKeepsItsOutline) {
    Paint([](Canvas& c) {
        c.SetBrushStyle(BrushStyle::Solid);
        c.SetBrushColor(kRed);
        // Covers columns 20 to 40 and rows 20 to 30, so the centre is (30, 25) and the four
        // outline checks below read the outermost pixel of each side.
        c.Ellipse(20, 20, 41, 31);
    });
    EXPECT_EQ(At(30, 25), kRed);
    EXPECT_EQ(At(20, 25), kBlack);
    EXPECT_EQ(At(40, 25), kBlack);
    EXPECT_EQ(At(30, 20), kBlack);
    EXPECT_EQ(At(30, 30), kBlack);
    EXPECT_EQ(At(20, 20), kWhite);
    // The count over the whole image equals the count inside the box, so no black or red pixel
    // lies outside it.
    EXPECT_EQ(PixelsOf(image, kBlack) + PixelsOf(image, kRed),
              PixelsOf(image, kBlack, 20, 20, 40, 30) + PixelsOf(image, kRed, 20, 20, 40, 30));
}

TEST_F(QtCanvasTest, TextSitsInItsCellOnAClearBackground) {
    image.fill(QColor(255, 255, 0)); // light, so that only glyph pixels count as dark
    Paint([](Canvas& c) {
        c.SetPenColor(kRed); // text is black whatever the pen
        c.TextOut(20, 30, "-10.500");
    });
    const int cellTop = 30;
    // Inclusive, so the cell is 13 rows high, from 30 to 42.
    const int cellBottom = cellTop + 12;
    // Start values beyond both ends let the first glyph pixel set top and bottom. With no glyph at
    // all they would pass the two cell checks; the dark pixels demanded above the baseline catch
    // that case.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(x, y) != kYellow) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                EXPECT_GE(x, 20);
            }
    EXPECT_GE(top, cellTop);
    EXPECT_LE(bottom, cellBottom);
    // The digits stand on the baseline of the cell.
    const int baseline = cellTop + TextCellAscent(WindowFont());
    // The baseline is the first row below the digits: the row above it holds dark pixels, and from
    // it down to the cell bottom there are none, as this text has no descenders.
    EXPECT_GT(DarkPixels(image, 20, baseline - 1, 70, baseline - 1), 0);
    EXPECT_EQ(DarkPixels(image, 20, baseline, 70, cellBottom), 0);
    EXPECT_EQ(PixelsOf(image, kRed), 0);
    // Writing text moves the position right, here by more than 20 pixels from its start at 20.
    EXPECT_GT(state.position.x, 40);
}

TEST_F(QtCanvasTest, StateCarriesOverToTheNextCanvas) {
    Paint([](Canvas& c) {
        c.SetPenColor(kFuchsia);
        c.SetPenWidth(3);
        c.SetBrushColor(kRed);
        c.SetBrushStyle(BrushStyle::Clear);
        c.MoveTo(10, 50);
    });
    EXPECT_EQ(state.penColor, kFuchsia);
    EXPECT_EQ(state.penWidth, 3);
    EXPECT_EQ(state.brushColor, kRed);
    EXPECT_EQ(state.brushStyle, BrushStyle::Clear);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_EQ(state.position, (Point{10, 50}));
    // This canvas sets nothing itself, so its colour, width, brush and starting point can come
    // only from the state the first one left.
    Paint([](Canvas& c) {
        c.LineTo(40, 50);
        c.Rectangle(60, 20, 80, 40);
    });
    // Rows 49 and 51 lie on either side of the line, so they are painted only if the width of 3
    // was carried over too.
    EXPECT_EQ(At(25, 49), kFuchsia);
    EXPECT_EQ(At(25, 51), kFuchsia);
    EXPECT_EQ(At(60, 30), kFuchsia);
    EXPECT_EQ(At(70, 30), kWhite); // clear brush
}

} // namespace
} // namespace kvantolab::test
