// What the Qt canvas paints for each operation, pixel by pixel.

#include "plot/qt/qt_canvas.h"
#include "plot/qt/window_font.h"
#include "tests/plot/qt/picture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace kvantolab {
namespace {

using test::PixelAt;
using test::PixelsOf;
using PixelSet = std::set<std::pair<int, int>>;

// Holds the image and the canvas state that outlive the single canvases. A test paints in one or
// more Paint calls and then checks pixels or state; later calls paint over the earlier ones and go
// on with the pen, brush and position they left.
class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvasTest() : image(120, 90, QImage::Format_RGB32) { image.fill(Qt::white); }

    template <typename Steps> void Paint(Steps&& paint) {
        // The canvas needs the painter for its whole life, so the painter is declared first and
        // destroyed last. Both are gone when Paint returns, so the image is read with no painter
        // active on it.
        QPainter painter(&image);
        QtCanvas canvas(painter, state, test::WindowFont());
        paint(canvas);
    }
    void Line(Point from, Point to) {
        Paint([&](Canvas& c) {
            c.MoveTo(from.x, from.y);
            c.LineTo(to.x, to.y);
        });
    }
    // Anything not white counts, whatever its colour, so this is meaningful only while the
    // background is still white.
    PixelSet Painted() const {
        PixelSet set;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (PixelAt(image, x, y) != kWhite)
                    set.insert({x, y});
        return set;
    }
    Rgb At(int x, int y) const { return PixelAt(image, x, y); }

    QImage image;
    CanvasState state;
};

// The pixels of a line whose exact minor coordinate is never half-way between two pixels:
// one per step along the major axis, from the start up to but not including the end.
PixelSet ExpectedLine(Point from, Point to) {
    PixelSet set;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Number of steps along the longer axis. Equal points give 0: the loop does not run, the
    // division is never reached and the set is empty.
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k < n; ++k) {
        // For the line from (10, 10) to (17, 31) n is 21; k = 2 gives y = 12 and x = 10 + 14/21 =
        // 10.67, which rounds to the pixel (11, 12).
        const long double t = static_cast<long double>(k) / n;
        set.insert({static_cast<int>(std::lround(from.x + t * dx)),
                    static_cast<int>(std::lround(from.y + t * dy))});
    }
    return set;
}

// One line to paint; the name becomes the last part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct LineCase {
    const char* name;
    Point from;
    Point to;
};

class OnePixelLineTest : public QtCanvasTest, public ::testing::WithParamInterface<LineCase> {};

// The set comparison covers the whole image. The single checks after it state the rule for the two
// ends directly, without relying on ExpectedLine.
TEST_P(OnePixelLineTest, PaintsItsStartButNotItsEnd) {
    const LineCase& c = GetParam();
    Line(c.from, c.to);
    EXPECT_EQ(Painted(), ExpectedLine(c.from, c.to));
    EXPECT_EQ(At(c.from.x, c.from.y), kBlack);
    EXPECT_EQ(At(c.to.x, c.to.y), kWhite);
    // The end becomes the current position though its pixel is not painted, so in a chain the
    // following line paints it.
    EXPECT_EQ(state.position, c.to);
}

// No pixel of these lines is a tie: the exact minor coordinate never ends in .5.
INSTANTIATE_TEST_SUITE_P(Directions, OnePixelLineTest,
                         ::testing::Values(LineCase{"Right", {50, 40}, {70, 40}},
                                           LineCase{"Left", {70, 40}, {50, 40}},
                                           LineCase{"Down", {40, 10}, {40, 30}},
                                           LineCase{"Up", {40, 30}, {40, 10}},
                                           LineCase{"DiagonalDownRight", {10, 10}, {31, 17}},
                                           LineCase{"DiagonalUpLeft", {31, 17}, {10, 10}},
                                           LineCase{"DiagonalUpRight", {10, 17}, {31, 10}},
                                           LineCase{"DiagonalDownLeft", {31, 10}, {10, 17}},
                                           LineCase{"SteepDown", {10, 10}, {17, 31}},
                                           LineCase{"SteepUp", {17, 31}, {10, 10}},
                                           LineCase{"SteepUpRight", {10, 31}, {17, 10}},
                                           LineCase{"SteepDownLeft", {17, 10}, {10, 31}},
                                           LineCase{"ArrowHead", {80, 50}, {74, 44}},
                                           LineCase{"ArrowHeadDown", {80, 50}, {74, 56}},
                                           LineCase{"OneColumnSteep", {60, 20}, {61, 45}},
                                           LineCase{"OneColumnSteepUp", {61, 45}, {60, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCanvasTest, ChainOfLinesPaintsTheSameAsSeparateLines) {
    // Every segment has an odd length along its major axis, so no pixel is a tie.
    const std::vector<Point> points{{10, 60}, {11, 21}, {12, 74}, {40, 74}, {40, 5},
                                    {13, 30}, {90, 31}, {90, 31}, {60, 80}, {10, 60}};
    Paint([&](Canvas& c) {
        c.MoveTo(points[0].x, points[0].y);
        // The first round goes to the point just moved to, and (90, 31) appears twice: both are
        // lines without length inside a chain and must neither paint nor disturb the next segment.
        for (const Point& p : points)
            c.LineTo(p.x, p.y);
    });
    const PixelSet chained = Painted();
    PixelSet separate;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PixelSet segment = ExpectedLine(points[i - 1], points[i]);
        // Crossing segments share pixels; the set keeps each one once, as the image does.
        separate.insert(segment.begin(), segment.end());
    }
    EXPECT_EQ(chained, separate);
}

// Tried with the thin and the wide pen. The wide one matters because it covers a pixel beyond each
// end, which for a line without length could leave a block of 3 x 3.
TEST_F(QtCanvasTest, LineToTheCurrentPositionPaintsNothing) {
    Line({30, 30}, {30, 30});
    Paint([](Canvas& c) {
        c.SetPenWidth(3);
        c.MoveTo(50, 50);
        c.LineTo(50, 50);
    });
    EXPECT_TRUE(Painted().empty());
}

// Clipping must not shift a line or change which end is left out. Of the line from (-40, 5) to
// (30, 5), columns 0 to 29 stay; of the one from (8, 10) to (8, 500), rows 10 to 89.
TEST_F(QtCanvasTest, LinesLeavingTheSurfaceAreClipped) {
    Line({5, -50}, {5, 10});
    Line({8, 10}, {8, 500});
    Line({-40, 5}, {30, 5});
    // Rows up to 5 are skipped since the horizontal line in row 5 crosses both columns; (8, 5) is
    // black because of it.
    for (int y = 6; y < image.height(); ++y) {
        EXPECT_EQ(At(5, y), y < 10 ? kBlack : kWhite) << y;
        EXPECT_EQ(At(8, y), y >= 10 ? kBlack : kWhite) << y;
    }
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(At(x, 5), x < 30 ? kBlack : kWhite) << x;
}

// All pixels of the box from (left, top) to (right, bottom), both included.
PixelSet Box(int left, int top, int right, int bottom) {
    PixelSet set;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            set.insert({x, y});
    return set;
}

// With width 3 a line covers one pixel on each side and one beyond each end. From (40, 30) to (40,
// 50) this is columns 39 to 41 and rows 29 to 51.
TEST_F(QtCanvasTest, WideLineIsCentredAndCoversBothEnds) {
    Paint([](Canvas& c) {
        c.SetPenWidth(3);
        c.MoveTo(20, 30);
        c.LineTo(40, 30);
        c.LineTo(40, 50);
        // Starts a separate line, drawn upwards, which must cover the same box as one drawn
        // downwards.
        c.MoveTo(80, 60);
        c.LineTo(80, 20);
    });
    PixelSet expected = Box(19, 29, 41, 31);
    // The boxes of the two chained lines overlap in the corner at (40, 30); the set merges them.
    for (const PixelSet& part : {Box(39, 29, 41, 51), Box(79, 19, 81, 61)})
        expected.insert(part.begin(), part.end());
    EXPECT_EQ(Painted(), expected);
}

// Colour and width change between the lines of one chain without a new MoveTo, so each change must
// affect only the lines after it.
TEST_F(QtCanvasTest, PenChangesInTheMiddleOfAChain) {
    Paint([](Canvas& c) {
        c.MoveTo(10, 10);
        c.LineTo(30, 10);
        c.SetPenColor(kRed);
        c.LineTo(30, 40);
        c.SetPenWidth(3);
        c.SetPenColor(kGreen);
        c.LineTo(60, 40);
        c.SetPenWidth(1);
        c.LineTo(60, 80);
    });
    EXPECT_EQ(At(10, 10), kBlack);
    EXPECT_EQ(At(29, 10), kBlack);
    // The black line ends here without painting the pixel, and the red line starts here.
    EXPECT_EQ(At(30, 10), kRed);
    // The wide line along row 40 covers rows 39 to 41 and hides the end of the red one; row 35 is
    // clear of it.
    EXPECT_EQ(At(30, 35), kRed);
    // One row above and one below the line's own row, painted only with the width of 3.
    EXPECT_EQ(At(45, 39), kGreen);
    EXPECT_EQ(At(45, 41), kGreen);
    EXPECT_EQ(At(60, 79), kGreen);
    // The neighbouring column is white, so the last line is one pixel wide again, and it leaves
    // out its end at (60, 80).
    EXPECT_EQ(At(61, 79), kWhite);
    EXPECT_EQ(At(60, 80), kWhite);
}

// Right and bottom bounds are exclusive: the box is 10 columns by 5 rows, 10 to 19 and 20 to 24.
// The outermost ring is pen, the rest brush.
TEST_F(QtCanvasTest, RectangleCoversItsBoxWithoutTheRightAndBottomEdge) {
    Paint([](Canvas& c) {
        c.SetBrushStyle(BrushStyle::Solid);
        c.SetBrushColor(kRed);
        c.Rectangle(10, 20, 20, 25);
    });
    // Includes a margin around the box, where each pixel must still be white.
    for (int y = 18; y <= 27; ++y)
        for (int x = 8; x <= 22; ++x) {
            Rgb expected = kWhite;
            if (x >= 10 && x <= 19 && y >= 20 && y <= 24)
                expected = (x == 10 || x == 19 || y == 20 || y == 24) ? kBlack : kRed;
            EXPECT_EQ(At(x, y), expected) << x << ", " << y;
        }
}

TEST_F(QtCanvasTest, ClearBrushLeavesTheInterior) {
    // A blue ground shows through a clear brush, while a white fill would be noticed.
    image.fill(QColor(0, 0, 255));
    Paint([](Canvas& c) {
        c.SetBrushStyle(BrushStyle::Clear);
        c.Rectangle(10, 10, 30, 30);
        c.Ellipse(40, 10, 60, 30);
    });
    EXPECT_EQ(At(10, 10), kBlack);
    EXPECT_EQ(At(29, 29), kBlack);
    EXPECT_EQ(At(20, 20), kBlue);
    EXPECT_EQ(At(50, 20), kBlue);
    // Top of the ellipse, whose box covers columns 40 to 59 and starts at row 10.
    EXPECT_EQ(At(50, 10), kBlack);
}

TEST_F(QtCanvasTest, HatchPaintsOnlyItsLines) {
    // A black line through the box must show between the hatch lines.
    Paint([](Canvas& c) {
        c.MoveTo(0, 40);
        // The end at column 120 is left out, so the line fills all 120 columns of row 40.
        c.LineTo(120, 40);
        c.SetPenColor(kOrange);
        c.SetBrushColor(kOrange);
        c.SetBrushStyle(BrushStyle::DiagCross);
        c.Rectangle(20, 20, 100, 60);
    });
    // Size of the box without its outline: columns 21 to 98 by rows 21 to 58, 2964 pixels.
    const int inside = 78 * 38;
    const int orangeInside = PixelsOf(image, kOrange, 21, 21, 98, 58);
    // Between 370 and 1482 orange pixels: enough for a hatch, too few for a solid fill, with the
    // exact course of the lines left open.
    EXPECT_GT(orangeInside, inside / 8);
    EXPECT_LT(orangeInside, inside / 2);
    EXPECT_GT(PixelsOf(image, kWhite, 21, 21, 98, 58), inside / 2);
    // Row 40 has 78 pixels inside the box; most of the 40 and more that must stay black would be
    // lost if the gaps were filled.
    EXPECT_GT(PixelsOf(image, kBlack, 21, 40, 98, 40), 40);
    EXPECT_EQ(PixelsOf(image, kOrange, 20, 20, 99, 20), 80); // outline
    EXPECT_EQ(PixelsOf(image, kOrange, 20, 59, 99, 59), 80);
    // The first column and row beyond the box, which stops at column 99 and row 59, must hold no
    // orange.
    EXPECT_EQ(PixelsOf(image, kOrange, 100, 0, 100, 89), 0);
    EXPECT_EQ(PixelsOf(image, kOrange, 0, 60, 119, 60), 0);
}

TEST_F(QtCanvasTest, WidePenRectangleInItsOwnColourFillsTheBox) {
    // Black shows any pixel that neither the wide outline nor the fill reaches; the check needs
    // all 10800 pixels white.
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
        // Seven columns, 47 to 53, and seven rows, 37 to 43, since the second corner is exclusive.
        c.Ellipse(47, 37, 54, 44);
    });
    const char* const rows[] = {"..###..", ".#...#.", "#.....#", "#.....#",
                                "#.....#", ".#...#.", "..###.."};
    // Turns the picture above into image coordinates: its centre, row 3 and column 3, becomes (50,
    // 40).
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
        // The box ends at column 40 and row 30, which puts the centre at (30, 25); the checks read
        // the middle, the four extreme points and an empty corner.
        c.Ellipse(20, 20, 41, 31);
    });
    EXPECT_EQ(At(30, 25), kRed);
    EXPECT_EQ(At(20, 25), kBlack);
    EXPECT_EQ(At(40, 25), kBlack);
    EXPECT_EQ(At(30, 20), kBlack);
    EXPECT_EQ(At(30, 30), kBlack);
    EXPECT_EQ(At(20, 20), kWhite);
    // Equal counts in the image and in the box mean that neither outline nor fill spills over.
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
    // The last row of the cell, not the one after it: 30 to 42 are 13 rows.
    const int cellBottom = cellTop + 12;
    // Both start outside the image on the far side, so the first glyph pixel replaces them. If no
    // text appeared they would still satisfy the cell checks, and the dark pixel count above the
    // baseline would fail instead.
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
    const int baseline = cellTop + TextCellAscent(test::WindowFont());
    // Digits, minus and point have no part below the baseline, so the last row with dark pixels is
    // baseline - 1 and the rest of the cell is empty.
    EXPECT_GT(test::DarkPixels(image, 20, baseline - 1, 70, baseline - 1), 0);
    EXPECT_EQ(test::DarkPixels(image, 20, baseline, 70, cellBottom), 0);
    EXPECT_EQ(PixelsOf(image, kRed), 0);
    // The position follows the text to the right; the text starts at 20, so it must advance by
    // more than 20.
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
    // Parentheses are needed because the macro would otherwise take the comma in the braces as a
    // separator.
    EXPECT_EQ(state.position, (Point{10, 50}));
    // No pen, brush or position is set here; what is painted depends on the values the first
    // canvas wrote to the shared state.
    Paint([](Canvas& c) {
        c.LineTo(40, 50);
        c.Rectangle(60, 20, 80, 40);
    });
    // One row on each side of row 50, painted only if the pen is still 3 wide.
    EXPECT_EQ(At(25, 49), kFuchsia);
    EXPECT_EQ(At(25, 51), kFuchsia);
    EXPECT_EQ(At(60, 30), kFuchsia);
    EXPECT_EQ(At(70, 30), kWhite); // clear brush
}

} // namespace
} // namespace kvantolab
