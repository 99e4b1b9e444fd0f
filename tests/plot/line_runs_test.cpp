// The pixels of a 1-pixel line, as ForEachLineRun hands them out in runs: a table of lines with
// their exact pixels, ties included, and every line within 32 pixels in each direction against
// the rule taken pixel by pixel.

#include "plot/line_runs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kvantolab {

void PrintTo(Point p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

// The pixels of the runs, in the order they come, each run walked from its first to its last.
std::vector<Point> PixelsOfRuns(Point from, Point to) {
    std::vector<Point> pixels;
    ForEachLineRun(from, to, [&](Point first, Point last) {
        const int dx = last.x > first.x ? 1 : (last.x < first.x ? -1 : 0);
        const int dy = last.y > first.y ? 1 : (last.y < first.y ? -1 : 0);
        EXPECT_TRUE(dx == 0 || dy == 0) << "a run is horizontal or vertical";
        for (Point p = first;; p = {p.x + dx, p.y + dy}) {
            pixels.push_back(p);
            if (p == last)
                break;
        }
    });
    return pixels;
}

// The rule, one pixel per step along the major axis: the start point painted, the end point
// not, the minor coordinate the exact one rounded with a tie going towards the end point.
std::vector<Point> PixelsByRule(Point from, Point to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int n = xMajor ? std::abs(dx) : std::abs(dy);
    const int m = xMajor ? std::abs(dy) : std::abs(dx);
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    std::vector<Point> pixels;
    for (int k = 0; k < n; ++k) {
        // Offset k m / n rounded, ties up (towards the end point).
        const int offset = (2 * k * m + n) / (2 * n);
        const int major = k * majorStep;
        const int minor = offset * minorStep;
        pixels.push_back(xMajor ? Point{from.x + major, from.y + minor}
                                : Point{from.x + minor, from.y + major});
    }
    return pixels;
}

struct LineCase {
    const char* name;
    Point from;
    Point to;
    std::vector<Point> pixels;
};

class LineRunsTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRunsTest, PaintsExactlyThesePixels) {
    const LineCase& c = GetParam();
    EXPECT_EQ(PixelsOfRuns(c.from, c.to), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineRunsTest,
    ::testing::Values(
        LineCase{"Point", {5, 5}, {5, 5}, {}}, LineCase{"OneStepRight", {5, 5}, {6, 5}, {{5, 5}}},
        LineCase{"Leftward", {8, 2}, {5, 2}, {{8, 2}, {7, 2}, {6, 2}}},
        LineCase{"Upward", {1, 9}, {1, 6}, {{1, 9}, {1, 8}, {1, 7}}},
        LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"DiagonalUpLeft", {3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}}},
        // 1/2 is a tie at step 1: it goes towards the end point, whichever way the line runs.
        LineCase{"TieDown", {0, 0}, {2, 1}, {{0, 0}, {1, 1}}},
        LineCase{"TieUp", {0, 1}, {2, 0}, {{0, 1}, {1, 0}}},
        LineCase{"TieLeftward", {2, 0}, {0, 1}, {{2, 0}, {1, 1}}},
        LineCase{"TieSteep", {0, 0}, {1, 2}, {{0, 0}, {1, 1}}},
        LineCase{"Shallow", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        // The tie at step 2 goes towards the end point here as well.
        LineCase{"ShallowBackwards", {4, 1}, {0, 0}, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        LineCase{"Steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        LineCase{"ArrowHead",
                 {780, 302},
                 {774, 296},
                 {{780, 302}, {779, 301}, {778, 300}, {777, 299}, {776, 298}, {775, 297}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line from the origin to within 32 pixels in each direction: the runs give the rule's
// pixels in the rule's order.
TEST(LineRunsRuleTest, EveryShortLineFollowsTheRule) {
    for (int dx = -32; dx <= 32; ++dx)
        for (int dy = -32; dy <= 32; ++dy) {
            const Point from{100, 200};
            const Point to{100 + dx, 200 + dy};
            ASSERT_EQ(PixelsOfRuns(from, to), PixelsByRule(from, to)) << dx << ", " << dy;
        }
}

} // namespace
} // namespace kvantolab
