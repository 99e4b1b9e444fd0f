// "S/N über N" in pixels: every measured point at the pixel its N and dB give, the theory
// lines where the formulas put them, the legend, and nothing outside the picture.
#include "plot/measure/measure_plots.h"
#include "tests/measure/test_signals.h"
#include "tests/plot/measure/plot_pixels.h"
#include "tests/plot/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kvantolab {
namespace {

using measure::testing::ShareOfRange;

// The box: columns 70 ... 598 (24 per bit from N = 2), rows 44 ... 376.
int ColumnOfBits(int bits) {
    return 70 + 24 * (bits - 2);
}

int RowOfDb(Real db, Real low, Real high) {
    return 376 - static_cast<int>(std::lround((db - low) * 332 / (high - low)));
}

PixelImage Painted(const measure::Measurement& m, int margin = 0) {
    return test::PaintedPixels(kSnPlotSize.width, kSnPlotSize.height, margin, kFuchsia,
                               [&](Canvas& canvas) { PaintSnPlot(canvas, m); });
}

TEST(SnPlot, SizeAndBoxAreTheOnesTheWindowPlacesItBy) {
    EXPECT_EQ(kSnPlotSize, (PictureSize{640, 480}));
    EXPECT_EQ(kSnPlotBox.right - kSnPlotBox.left, 22 * 24);
}

TEST(SnPlot, ValueRangeHoldsTheTableInWholeTwentiesFromZeroTo160) {
    // A sine filling 90 % of the range: every value lies between 10 and 150 dB.
    const measure::Measurement m = test::Measured(ShareOfRange(0.9L, 997, 8));
    const measureplot::AxisRange range = SnValueRange(m);
    EXPECT_EQ(range.low, 0);
    EXPECT_EQ(range.high, 160);
    // 0.1 V in 24 V: S/N at N = 2 lies near 20 lg(0.0707 sqrt(12) / 6) = -28 dB.
    const measure::Measurement small = test::Measured(ShareOfRange(0.1L / 12, 997, 8));
    EXPECT_EQ(SnValueRange(small).low, -40);
    EXPECT_EQ(SnValueRange(small).high, 160);
}

// The range of the table's finite values widened to whole twenties, at least 0 ... 160 dB.
measureplot::AxisRange ExpectedRange(const measure::Measurement& m) {
    Real low = 0;
    Real high = 160;
    for (const measure::SnRow& row : m.table)
        for (const Real v : {row.snDb, row.totalSnDb, row.theoryDb, row.lineDb}) {
            low = std::min(low, 20 * std::floor(v / 20));
            high = std::max(high, 20 * std::ceil(v / 20));
        }
    return {low, high};
}

TEST(SnPlot, EveryMeasuredPointSitsOnItsPixel) {
    // 90 % of the 8-bit range overdrives the converters of 2 ... 4 bits, whose U min lies
    // higher; 45 % overdrives none.
    for (const Real share : {0.9L, 0.45L}) {
        const measure::Measurement m = test::Measured(ShareOfRange(share, 997, 8));
        const measureplot::AxisRange range = ExpectedRange(m);
        EXPECT_EQ(SnValueRange(m).low, range.low);
        EXPECT_EQ(SnValueRange(m).high, range.high);
        const PixelImage image = Painted(m);
        ASSERT_EQ(m.table.size(), 23u);
        for (const measure::SnRow& row : m.table) {
            SCOPED_TRACE(row.bits);
            EXPECT_EQ(row.overdriven, share == 0.9L && row.bits <= 4);
            const Rgb ink = row.overdriven ? kSnOverdrivenInk : kSnWindowInk;
            const int x = ColumnOfBits(row.bits);
            const int y = RowOfDb(row.snDb, range.low, range.high);
            // The dot: its centre and 4 pixels to each side in the window's ink.
            for (const int dx : {-4, 0, 4})
                EXPECT_EQ(test::At(image, x + dx, y), ink) << dx;
            for (const int dy : {-4, 4})
                EXPECT_EQ(test::At(image, x, y + dy), ink) << dy;
            // The square against the total error around its centre, 15 pixels a side, 2 wide; the
            // dot may cover a part of it.
            const int yTotal = RowOfDb(row.totalSnDb, range.low, range.high);
            int squareInk = 0;
            for (int r = yTotal - 9; r <= yTotal + 9; ++r)
                for (int c = x - 9; c <= x + 9; ++c)
                    squareInk += test::At(image, c, r) == kSnTotalInk;
            EXPECT_GE(squareInk, 16);
            EXPECT_LE(squareInk, 4 * 16 * 2);
        }
    }
}

TEST(SnPlot, OverdrivenRowsAreOrange) {
    // A sine 20 % larger than the range clips at every N.
    const measure::Measurement m = test::Measured(ShareOfRange(1.2L, 997, 8));
    const PixelImage image = Painted(m);
    for (const measure::SnRow& row : m.table) {
        SCOPED_TRACE(row.bits);
        ASSERT_TRUE(row.overdriven);
        const measureplot::AxisRange range = SnValueRange(m);
        EXPECT_EQ(test::At(image, ColumnOfBits(row.bits), RowOfDb(row.snDb, range.low, range.high)),
                  kSnOverdrivenInk);
    }
}

// Rows of the column that hold the colour.
std::vector<int> RowsOf(const PixelImage& image, int x, Rgb color) {
    std::vector<int> rows;
    for (int y = kSnPlotBox.top; y <= kSnPlotBox.bottom; ++y)
        if (test::At(image, x, y) == color)
            rows.push_back(y);
    return rows;
}

TEST(SnPlot, TheoryLinesRunThroughTheirFormulas) {
    // A quarter of the range: the theory lies 20 lg(4) = 12 dB below the textbook line.
    const measure::Measurement m = test::Measured(ShareOfRange(0.25L, 997, 8));
    const measureplot::AxisRange range = ExpectedRange(m);
    const PixelImage image = Painted(m);
    for (int bits = 4; bits < 24; bits += 3) {
        SCOPED_TRACE(bits);
        // Half-way between two points, away from the markers.
        const int x = ColumnOfBits(bits) + 12;
        const Real n = bits + 0.5L;
        // The theory is a straight line between the points of the table.
        const Real theory = (m.table[bits - 2].theoryDb + m.table[bits - 1].theoryDb) / 2;
        EXPECT_NEAR(m.table[bits - 2].lineDb - m.table[bits - 2].theoryDb, 20 * std::log10(4.0L),
                    0.1L);
        const std::vector<int> green = RowsOf(image, x, kSnTheoryInk);
        ASSERT_FALSE(green.empty());
        EXPECT_NEAR((green.front() + green.back()) / 2.0, RowOfDb(theory, range.low, range.high),
                    1.5);
        EXPECT_LE(green.size(), 4u); // a 3-pixel line
        // The textbook line is dashed: look in the columns around the middle.
        int found = 0;
        for (int dx = -10; dx <= 10; ++dx) {
            const std::vector<int> grey = RowsOf(image, x + dx, kSnTextbookInk);
            if (grey.empty())
                continue;
            ++found;
            const Real line = 6.02L * (n + dx / 24.0L) + 1.76L;
            EXPECT_NEAR((grey.front() + grey.back()) / 2.0, RowOfDb(line, range.low, range.high),
                        1.5)
                << dx;
        }
        EXPECT_GE(found, 8);
        EXPECT_LE(found, 18); // with gaps
    }
}

TEST(SnPlot, TitleAxesLegendAndScaleTexts) {
    const measure::Measurement m = test::Measured(ShareOfRange(0.45L, 997, 8));
    CanvasState state;
    test::RecordingCanvas canvas(state);
    PaintSnPlot(canvas, m);
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls)
        if (call.op == test::RecordingCanvas::Op::TextOut)
            texts.push_back(call.text);
    for (const char* expected :
         {"S/N über N", "S/N in dB", "Auflösung N in Bit", "S/N wie im Fenster (Uq eff)",
          "S/N gegen den Gesamtfehler", "20·lg(U eff·√12 / dU)", "6,02·N + 1,76 dB", "0", "20",
          "160", "2", "3", "10", "16", "24"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // Not overdriven: no legend entry for it.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "übersteuert"), texts.end());
    // 9 scale texts of dB, 12 of N.
    EXPECT_EQ(texts.size(), 3u + 4u + 9u + 12u);
    CanvasState overState;
    test::RecordingCanvas over(overState);
    PaintSnPlot(over, test::Measured(ShareOfRange(0.9L, 997, 8)));
    EXPECT_TRUE(std::any_of(over.calls.begin(), over.calls.end(),
                            [](const auto& call) { return call.text == "übersteuert"; }));
}

TEST(SnPlot, NothingOutsideThePicture) {
    for (const Real share : {0.9L, 1.2L, 0.1L / 12}) {
        SCOPED_TRACE(static_cast<double>(share));
        const measure::Measurement m = test::Measured(ShareOfRange(share, 997, 8));
        const PixelImage image = Painted(m, 40);
        int outside = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (x >= kSnPlotSize.width || y >= kSnPlotSize.height)
                    outside += test::At(image, x, y) != kFuchsia;
        EXPECT_EQ(outside, 0);
        // Inside, the paper covers everything: no pixel is left in the background.
        int unpainted = 0;
        for (int y = 0; y < kSnPlotSize.height; ++y)
            for (int x = 0; x < kSnPlotSize.width; ++x)
                unpainted += test::At(image, x, y) == kFuchsia;
        EXPECT_EQ(unpainted, 0);
        // Every call starts inside, and every text ends inside (6 pixels a character).
        CanvasState state;
        test::RecordingCanvas canvas(state);
        PaintSnPlot(canvas, m);
        for (const auto& call : canvas.calls) {
            EXPECT_GE(call.x1, 0);
            EXPECT_GE(call.y1, 0);
            EXPECT_LE(call.x1, kSnPlotSize.width);
            EXPECT_LE(call.y1 + 13, kSnPlotSize.height);
            if (call.op == test::RecordingCanvas::Op::TextOut) {
                EXPECT_LE(call.x1 + measureplot::TextWidthEstimate(call.text), kSnPlotSize.width)
                    << call.text;
            }
        }
    }
}

} // namespace
} // namespace kvantolab
