// The rows of an ellipse as ForEachEllipseRow hands them out: a table of small boxes with their
// exact rows, and every box up to 32 x 32 against the rule taken pixel by pixel.

#include "plot/ellipse_spans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

struct Row {
    int y;
    int left;
    int right;
    int innerLeft;
    int innerRight;
    friend bool operator==(const Row&, const Row&) = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "y " << r.y << ": " << r.left << ".." << r.right << " inner " << r.innerLeft << ".."
        << r.innerRight;
}

std::vector<Row> RowsOf(int left, int top, int width, int height) {
    std::vector<Row> rows;
    ForEachEllipseRow(left, top, width, height,
                      [&](int y, int from, int to, int innerFrom, int innerTo) {
                          rows.push_back({y, from, to, innerFrom, innerTo});
                      });
    return rows;
}

// The rule: a pixel belongs to the ellipse when its centre lies inside or on the ellipse through
// the outer edges of the box; the outline is every such pixel with a neighbour left, right,
// above or below that does not belong.
bool Inside(int width, int height, int col, int row) {
    if (col < 0 || col >= width || row < 0 || row >= height)
        return false;
    // Twice the centre's offsets from the box's centre.
    const std::int64_t x = 2 * std::int64_t{col} + 1 - width;
    const std::int64_t y = 2 * std::int64_t{row} + 1 - height;
    const std::int64_t w2 = std::int64_t{width} * width;
    const std::int64_t h2 = std::int64_t{height} * height;
    return x * x * h2 + y * y * w2 <= w2 * h2;
}

std::vector<Row> RowsByRule(int left, int top, int width, int height) {
    std::vector<Row> rows;
    for (int r = 0; r < height; ++r) {
        int from = width;
        int to = -1;
        int innerFrom = width;
        int innerTo = -1;
        for (int c = 0; c < width; ++c) {
            if (!Inside(width, height, c, r))
                continue;
            from = std::min(from, c);
            to = std::max(to, c);
            const bool outline =
                !Inside(width, height, c - 1, r) || !Inside(width, height, c + 1, r) ||
                !Inside(width, height, c, r - 1) || !Inside(width, height, c, r + 1);
            if (!outline) {
                innerFrom = std::min(innerFrom, c);
                innerTo = std::max(innerTo, c);
            }
        }
        if (to < 0)
            continue;
        if (innerTo < 0) // no inner part: innerLeft > innerRight
            rows.push_back({top + r, left + from, left + to, left + to + 1, left + to});
        else
            rows.push_back({top + r, left + from, left + to, left + innerFrom, left + innerTo});
    }
    return rows;
}

struct EllipseCase {
    const char* name;
    int width;
    int height;
    std::vector<Row> rows;
};

class EllipseSpansTest : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseSpansTest, RowsOfTheBox) {
    const EllipseCase& c = GetParam();
    EXPECT_EQ(RowsOf(10, 20, c.width, c.height), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EllipseSpansTest,
    ::testing::Values(EllipseCase{"Empty", 0, 5, {}},
                      EllipseCase{"OnePixel", 1, 1, {{20, 10, 10, 11, 10}}},
                      // The marker circle of the quantised samples: a 7 x 7 box.
                      EllipseCase{"Marker7x7",
                                  7,
                                  7,
                                  {{20, 12, 14, 15, 14},
                                   {21, 11, 15, 12, 14},
                                   {22, 10, 16, 11, 15},
                                   {23, 10, 16, 11, 15},
                                   {24, 10, 16, 11, 15},
                                   {25, 11, 15, 12, 14},
                                   {26, 12, 14, 15, 14}}},
                      EllipseCase{"Flat5x2", 5, 2, {{20, 10, 14, 15, 14}, {21, 10, 14, 15, 14}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every box up to 32 x 32: the rows follow the rule.
TEST(EllipseSpansRuleTest, EverySmallBoxFollowsTheRule) {
    for (int width = 1; width <= 32; ++width)
        for (int height = 1; height <= 32; ++height)
            ASSERT_EQ(RowsOf(-3, 7, width, height), RowsByRule(-3, 7, width, height))
                << width << " x " << height;
}

} // namespace
} // namespace kvantolab
