// What the Qt canvas paints for its lines, pixel by pixel: thin and wide, chained, clipped,
// with the pen changed on the way.

#include "tests/plot/qt/qt_canvas_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kvantolab::test {
namespace {

// The pixels of a line whose exact minor coordinate is never half-way between two pixels:
// one per step along the major axis, from the start up to but not including the end.
PixelSet ExpectedLine(Point from, Point to) {
    PixelSet set;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // The longer of the two extents is the number of pixels. For a line of no length n is 0, so
    // the loop is skipped, nothing is divided by zero and the set stays empty.
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k < n; ++k) {
        // From (10, 10) to (31, 17) n is 21; step k = 2 gives x = 12 and y = 10 + 14/21 = 10.67,
        // so the pixel is (12, 11).
        const long double t = static_cast<long double>(k) / n;
        set.insert({static_cast<int>(std::lround(from.x + t * dx)),
                    static_cast<int>(std::lround(from.y + t * dy))});
    }
    return set;
}

struct LineCase {
    const char* name;
    Point from;
    Point to;
};

class OnePixelLineTest : public QtCanvasTest, public ::testing::WithParamInterface<LineCase> {};

// Comparing whole sets also catches stray pixels anywhere in the image, not just gaps in the line.
TEST_P(OnePixelLineTest, PaintsItsStartButNotItsEnd) {
    const LineCase& c = GetParam();
    Line(c.from, c.to);
    EXPECT_EQ(Painted(), ExpectedLine(c.from, c.to));
    EXPECT_EQ(At(c.from.x, c.from.y), kBlack);
    EXPECT_EQ(At(c.to.x, c.to.y), kWhite);
    // The position moves to the end although that pixel stays unpainted; the next line of a chain
    // starts there and paints it.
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
        // Starts at points[0] again, so the first LineTo has no length, like the one between the
        // two equal points (90, 31). Neither may add a pixel.
        for (const Point& p : points)
            c.LineTo(p.x, p.y);
    });
    const PixelSet chained = Painted();
    PixelSet separate;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PixelSet segment = ExpectedLine(points[i - 1], points[i]);
        // The set merges pixels where segments cross, just as painting them twice in one colour
        // leaves no trace.
        separate.insert(segment.begin(), segment.end());
    }
    EXPECT_EQ(chained, separate);
}

TEST_F(QtCanvasTest, LineToTheCurrentPositionPaintsNothing) {
    Line({30, 30}, {30, 30});
    Paint([](Canvas& c) {
        // A wide line reaches one pixel beyond both ends, so one without length could leave a 3 x
        // 3 block. None is expected.
        c.SetPenWidth(3);
        c.MoveTo(50, 50);
        c.LineTo(50, 50);
    });
    EXPECT_TRUE(Painted().empty());
}

// Each line has one end inside the image and one far outside. The visible part must be the same as
// that of the full line, and the excluded end must still be left out: the first line stops at row
// 9, the last at column 29.
TEST_F(QtCanvasTest, LinesLeavingTheSurfaceAreClipped) {
    Line({5, -50}, {5, 10});
    Line({8, 10}, {8, 500});
    Line({-40, 5}, {30, 5});
    // Starts below row 5, because the horizontal line crosses both columns there and would make
    // (8, 5) black.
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

// A pen of width 3 adds one pixel on each side and beyond both ends. The line from (20, 30) to
// (40, 30) therefore covers columns 19 to 41 and rows 29 to 31, its end included, unlike a
// one-pixel line.
TEST_F(QtCanvasTest, WideLineIsCentredAndCoversBothEnds) {
    Paint([](Canvas& c) {
        c.SetPenWidth(3);
        c.MoveTo(20, 30);
        c.LineTo(40, 30);
        c.LineTo(40, 50);
        // The move breaks the chain, and the line then runs upwards: the covered box must not
        // depend on the direction.
        c.MoveTo(80, 60);
        c.LineTo(80, 20);
    });
    PixelSet expected = Box(19, 29, 41, 31);
    // The first two boxes share the corner block of columns 39 to 41 and rows 29 to 31; the set
    // counts it once.
    for (const PixelSet& part : {Box(39, 29, 41, 51), Box(79, 19, 81, 61)})
        expected.insert(part.begin(), part.end());
    EXPECT_EQ(Painted(), expected);
}

// Each segment takes the pen in force at its own LineTo, and the position survives every pen
// change.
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
    // End of the black segment and start of the red one: the black line left it out, so red paints
    // it.
    EXPECT_EQ(At(30, 10), kRed);
    // Read well above row 39, where the wide green line starts to cover the lower end of the red
    // one.
    EXPECT_EQ(At(30, 35), kRed);
    // Rows 39 and 41 are the outer rows of the wide line around row 40, so both show its width.
    EXPECT_EQ(At(45, 39), kGreen);
    EXPECT_EQ(At(45, 41), kGreen);
    EXPECT_EQ(At(60, 79), kGreen);
    // White right beside the last segment proves that the width is back to 1; the next check
    // proves that its end is left out again.
    EXPECT_EQ(At(61, 79), kWhite);
    EXPECT_EQ(At(60, 80), kWhite);
}

} // namespace
} // namespace kvantolab::test
