// "Spektrum" in pixels: the floor line on its row, the signal's line at its level, each column
// drawn from the lowest to the highest level of its bins, the window's name, and nothing outside
// the picture.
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

// The box: columns 70 ... 695 (8 Hz each from 0 Hz), rows 44 ... 376; levels -140 ... 20 dB
// for 8 bits.
constexpr int kTop = 44;
constexpr int kBottom = 376;

int RowOfDb(Real db, Real low, Real high) {
    const Real held = std::clamp(db, low, high);
    return kBottom - static_cast<int>(std::lround((held - low) * (kBottom - kTop) / (high - low)));
}

PixelImage Painted(const measure::Measurement& m, int margin = 0) {
    return test::PaintedPixels(kSpectrumPlotSize.width, kSpectrumPlotSize.height, margin, kFuchsia,
                               [&](Canvas& canvas) { PaintSpectrumPlot(canvas, m); });
}

std::vector<int> RowsOf(const PixelImage& image, int x, Rgb color) {
    std::vector<int> rows;
    for (int y = kTop; y <= kBottom; ++y)
        if (test::At(image, x, y) == color)
            rows.push_back(y);
    return rows;
}

std::vector<std::string> Texts(const measure::Measurement& m) {
    CanvasState state;
    test::RecordingCanvas canvas(state);
    PaintSpectrumPlot(canvas, m);
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls)
        if (call.op == test::RecordingCanvas::Op::TextOut)
            texts.push_back(call.text);
    return texts;
}

TEST(SpectrumPlot, SizeAndBox) {
    EXPECT_EQ(kSpectrumPlotSize, (PictureSize{760, 480}));
    EXPECT_EQ(kSpectrumPlotBox.right - kSpectrumPlotBox.left, 5000 / 8);
}

TEST(SpectrumPlot, FloorLineOnItsRowAcrossTheBox) {
    // 997.5 Hz takes the Kaiser window.
    const TSignalModel model = ShareOfRange(0.9L, 997.5L, 8);
    const measure::Measurement m = test::Measured(model);
    // P = dU^2 / 12 over 5000 bins, against A_FS = (U max - U min) / 2.
    const Real fullScale = (model.Umax - model.Umin) / 2;
    const Real floor =
        10 * std::log10(2 * model.dU * model.dU / 12 / (5000 * fullScale * fullScale));
    ASSERT_NEAR(m.floorDb, floor, 1e-12L);
    const measureplot::AxisRange range = SpectrumLevelRange(m);
    EXPECT_EQ(range.low,
              -140); // 40 dB below -86.9 dB, in whole twenties
    EXPECT_EQ(range.high, 20);
    const PixelImage image = Painted(m);
    const int row = RowOfDb(floor, -140, 20);
    int onTheRow = 0;
    for (int x = kSpectrumPlotBox.left + 1; x < kSpectrumPlotBox.right; ++x) {
        const std::vector<int> rows = RowsOf(image, x, kSpectrumFloorInk);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_EQ(rows.back() - rows.front(), 2) << x; // 3 pixels wide
        onTheRow += rows.front() + 1 == row; // centred on it
    }
    EXPECT_EQ(onTheRow, kSpectrumPlotBox.right - kSpectrumPlotBox.left - 1);
}

TEST(SpectrumPlot, SineOfWholePeriodsPeaksAtItsLevelInItsColumn) {
    // 1000 Hz holds whole periods: the rectangular window, the line in bin 1000 at 20 lg 0.9.
    const measure::Measurement m = test::Measured(ShareOfRange(0.9L, 1000, 8));
    EXPECT_EQ(m.windowName, "Rechteckfenster");
    const PixelImage image = Painted(m);
    const int column = 70 + 1000 / 8;
    const std::vector<int> rows = RowsOf(image, column, kSpectrumQuantisedInk);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.front(), RowOfDb(20 * std::log10(0.9L), -140, 20), 1);
    // Far from the line only noise: nothing of the quantised series above -40 dB.
    for (int x = column + 20; x < column + 60; ++x) {
        const std::vector<int> other = RowsOf(image, x, kSpectrumQuantisedInk);
        if (!other.empty()) {
            EXPECT_GT(other.front(), RowOfDb(-40, -140, 20)) << x;
        }
    }
}

TEST(SpectrumPlot, EachColumnSpansTheLevelsOfItsBins) {
    const TSignalModel model = ShareOfRange(0.9L, 997.5L, 8);
    const measure::Measurement m = test::Measured(model);
    const PixelImage image = Painted(m);
    const int floorRow = RowOfDb(m.floorDb, -140, 20);
    int checked = 0;
    for (int j = 1; j < 625; ++j) {
        const int x = 70 + j;
        // The nearest column: bins 8j - 4 ... 8j + 3, and the last bin before them.
        Real highest = -INFINITY;
        Real lowest = INFINITY;
        for (int bin = 8 * j - 5; bin <= 8 * j + 3; ++bin) {
            highest = std::max(highest, m.errorDb[static_cast<std::size_t>(bin)]);
            lowest = std::min(lowest, m.errorDb[static_cast<std::size_t>(bin)]);
        }
        const int top = RowOfDb(highest, -140, 20);
        const int bottom = RowOfDb(lowest, -140, 20);
        const std::vector<int> rows = RowsOf(image, x, kSpectrumErrorInk);
        ASSERT_FALSE(rows.empty()) << x; // no gap in the envelope
        // Where neither end is hidden under the floor line or the frame.
        const auto hidden = [&](int r) { return std::abs(r - floorRow) <= 2 || r >= kBottom - 1; };
        if (hidden(top) || hidden(bottom))
            continue;
        ++checked;
        EXPECT_EQ(rows.front(), top) << x;
        EXPECT_EQ(rows.back(), bottom) << x;
    }
    EXPECT_GE(checked, 100);
}

TEST(SpectrumPlot, WindowNameTitleAndAxisTexts) {
    const measure::Measurement kaiser = test::Measured(ShareOfRange(0.9L, 997.5L, 8));
    const measure::Measurement rectangle = test::Measured(ShareOfRange(0.9L, 1000, 8));
    EXPECT_NE(kaiser.windowName, rectangle.windowName);
    for (const measure::Measurement* m : {&kaiser, &rectangle}) {
        const std::vector<std::string> texts = Texts(*m);
        for (const std::string& expected :
             {std::string("Fenster: ") + m->windowName, std::string("Spektrum"),
              std::string("f in Hz"), std::string("Pegel in dB, bezogen auf A_FS"),
              std::string("0"), std::string("5000"), std::string("-140"), std::string("20")})
            EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    // The name's text in pixels: dark blocks at the top right.
    const PixelImage image = Painted(kaiser);
    int dark = 0;
    for (int y = 8; y < 21; ++y)
        for (int x = 450; x < 696; ++x)
            dark += test::At(image, x, y) == kBlack;
    EXPECT_GT(dark, 500);
}

TEST(SpectrumPlot, NothingOutsideThePicture) {
    // Also a level of no power (a constant quantised to a level: the error is zero) and 24 bits.
    TSignalModel silent = ShareOfRange(0.9L, 1000, 8);
    silent.Us = 0;
    const std::vector<TSignalModel> models{ShareOfRange(0.9L, 997.5L, 24),
                                           ShareOfRange(1.5L, 1000, 2), silent};
    for (const TSignalModel& model : models) {
        const measure::Measurement m = test::Measured(model);
        const PixelImage image = Painted(m, 40);
        int outside = 0;
        int unpainted = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool in = x < kSpectrumPlotSize.width && y < kSpectrumPlotSize.height;
                (in ? unpainted : outside) += test::At(image, x, y) == kFuchsia ? 1 : 0;
            }
        // The margin keeps its colour only where nothing was painted.
        EXPECT_EQ(outside, 40 * (kSpectrumPlotSize.width + kSpectrumPlotSize.height + 40));
        EXPECT_EQ(unpainted, 0);
        CanvasState state;
        test::RecordingCanvas canvas(state);
        PaintSpectrumPlot(canvas, m);
        for (const auto& call : canvas.calls) {
            EXPECT_GE(call.x1, 0);
            EXPECT_GE(call.y1, 0);
            EXPECT_LE(call.y1 + 13, kSpectrumPlotSize.height);
            if (call.op == test::RecordingCanvas::Op::TextOut) {
                EXPECT_LE(call.x1 + measureplot::TextWidthEstimate(call.text),
                          kSpectrumPlotSize.width)
                    << call.text;
            }
        }
    }
}

} // namespace
} // namespace kvantolab
