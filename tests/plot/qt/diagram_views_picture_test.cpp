// The diagram as it comes out in pixels, its views: traces, bars, markers and the error
// staircases, and a redraw that does not depend on what an earlier one left.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "plot/diagram.h"
#include "plot/mappings.h"
#include "plot/qt/qt_canvas.h"
#include "plot/stages.h"
#include "plot/views.h"
#include "tests/plot/qt/diagram_picture.h"
#include "tests/plot/qt/picture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace kvantolab {
namespace {

using test::DarkPixels;
using test::DiagramPictureTest;
using test::kBothGrids;
using test::kNoGrids;
using test::PixelsOf;

// --- Views ---------------------------------------------------------------------------------

TEST_F(DiagramPictureTest, EmptySelectionDrawsNoView) {
    Draw(0, kBothGrids);
    // Silver, black and white are missing from the list because the frame and the grids use them.
    for (Rgb colour : {kLime, kBlue, kRed, kGreen, kFuchsia, kMaroon})
        EXPECT_EQ(PixelsOf(image, colour), 0);
}

TEST_F(DiagramPictureTest, ContinuousSignalInLime) {
    Draw(kShowCurve, kBothGrids);
    // Point k of the curve belongs to column 60 + k, so the 700 points end in column 759, one
    // short of the t max line.
    for (int k = 0; k < 700; ++k)
        EXPECT_EQ(At(60 + k, ValueToY(model, model.Curve[k])), kLime) << k;
}

TEST_F(DiagramPictureTest, SilverUnderlayLiesOnTheCurve) {
    // Drawn without grids, so silver on the curve can only be the underlay.
    Draw(kShowCurve | kShowStaircase);
    EXPECT_GT(PixelsOf(image, kLime), 700);
    int onUnderlay = 0;
    for (int k = 0; k < 700; ++k) {
        const int y = ValueToY(model, model.Curve[k]);
        if (At(60 + k, y) == kSilver)
            ++onUnderlay;
        else
            EXPECT_EQ(At(60 + k, y), kBlue) << k; // only the staircase covers it
    }
    // The staircase may hide the underlay in some columns, but more than half of the 700 must
    // still show it.
    EXPECT_GT(onUnderlay, 350);
}

class StepColumnsTest : public DiagramPictureTest {
protected:
    // At 4 ms the staircase steps and the bars of samples 7 and 19 lie one column apart; at
    // 1 kHz the quantised value changes at both.
    void SetUp() override {
        UseTimeRangeItem(4);
        model.Freq = 1000;
    }
    // Checks the vertical part of a 3-pixel step between two rows in column x.
    void ExpectStep(int x, int fromRow, int toRow, Rgb colour) {
        // The row halfway between both levels, where only the vertical part can lie if the step is
        // high enough. From row 300 to 304 it is 302, between the horizontal parts in rows 299 to
        // 301 and 303 to 305.
        const int mid = (fromRow + toRow) / 2;
        EXPECT_EQ(At(x - 1, mid), colour) << x;
        EXPECT_EQ(At(x, mid), colour) << x;
        EXPECT_EQ(At(x + 1, mid), colour) << x;
        EXPECT_NE(At(x - 2, mid), colour) << x;
        EXPECT_NE(At(x + 2, mid), colour) << x;
    }
};

TEST_F(StepColumnsTest, ValueDiscreteStaircaseStepsAtStepColumns) {
    Draw(kShowStaircase);
    // Equal neighbours would leave no vertical part to look for at the two fixed columns below.
    ASSERT_NE(model.Quantised[6], model.Quantised[7]);
    ASSERT_NE(model.Quantised[18], model.Quantised[19]);
    for (int i = 1; i <= model.SampleCount; ++i) {
        const int from = ValueToY(model, model.Quantised[i - 1]);
        const int to = ValueToY(model, model.Quantised[i]);
        // Each value holds until the next step, so the middle of the stretch lies in the row of
        // sample i - 1.
        EXPECT_EQ(At((StepX(model, i - 1) + StepX(model, i)) / 2, from), kBlue) << i;
        // On a lower step the 3-pixel horizontal parts would reach the middle row and hide the
        // width of the vertical part.
        if (std::abs(to - from) >= 4)
            ExpectStep(StepX(model, i), from, to, kBlue);
    }
    // Fixed columns, so that an error in StepX cannot cancel out. The sample grid has its line for
    // sample 7 in column 183 at this time range, one to the right of the step.
    ExpectStep(182, ValueToY(model, model.Quantised[6]), ValueToY(model, model.Quantised[7]),
               kBlue);
    ExpectStep(393, ValueToY(model, model.Quantised[18]), ValueToY(model, model.Quantised[19]),
               kBlue);
}

TEST_F(StepColumnsTest, ErrorStaircaseStepsAtSampleColumns) {
    Draw(kShowErrorStaircase);
    int steps = 0;
    for (int i = 1; i <= model.SampleCount; ++i) {
        const int from = ValueToY(model, model.SampleError[i - 1]);
        const int to = ValueToY(model, model.SampleError[i]);
        EXPECT_EQ(At((SampleX(model, i - 1) + SampleX(model, i)) / 2, from), kFuchsia) << i;
        if (std::abs(to - from) >= 4) {
            // This staircase turns at SampleX, unlike the value-discrete one, which turns at
            // StepX.
            ExpectStep(SampleX(model, i), from, to, kFuchsia);
            ++steps;
        }
    }
    // Makes sure the height condition did not skip nearly all of the steps.
    EXPECT_GT(steps, 10);
}

TEST_F(DiagramPictureTest, TimeDiscreteSamplesAsRedBarsAndSquares) {
    Draw(kShowSamples, kBothGrids);
    const int zeroY = ZeroY(model);
    for (int i = 0; i <= model.SampleCount; ++i) {
        const int x = SampleX(model, i);
        const int y = ValueToY(model, model.Samples[i]);
        // The square is 5 by 5 pixels centred on the sample, all of it red.
        EXPECT_EQ(PixelsOf(image, kRed, x - 2, y - 2, x + 2, y + 2), 25) << i;
        // Keeps the middle row clear of the square. With y = 295 and the zero row 302 it is 298,
        // just below the square's last row 297.
        if (std::abs(y - zeroY) > 6) {
            const int mid = (y + zeroY) / 2;
            EXPECT_EQ(At(x - 1, mid), kRed) << i;
            EXPECT_EQ(At(x + 1, mid), kRed) << i;
            // The bar is a pair of lines beside the sample column, which itself must not be red.
            EXPECT_NE(At(x, mid), kRed) << i;
            EXPECT_NE(At(x - 2, mid), kRed) << i;
            EXPECT_NE(At(x + 2, mid), kRed) << i;
        }
    }
    // Sample 0 lies in the zero row: its bars have no length, only the square shows.
    EXPECT_EQ(ValueToY(model, model.Samples[0]), zeroY);
    // The square reaches two rows to either side of zero, so the search starts three rows away.
    EXPECT_EQ(PixelsOf(image, kRed, 55, 0, 65, zeroY - 3), 0);
    EXPECT_EQ(PixelsOf(image, kRed, 55, zeroY + 3, 65, 594), 0);
}

TEST_F(DiagramPictureTest, QuantisedSamplesAsGreenBarsAndCircles) {
    Draw(kShowQuantised, kBothGrids);
    const int zeroY = ZeroY(model);
    for (int i = 0; i <= model.SampleCount; ++i) {
        const int x = SampleX(model, i);
        const int y = ValueToY(model, model.Quantised[i]);
        EXPECT_EQ(At(x - 3, y), kGreen) << i;
        EXPECT_EQ(At(x + 3, y), kGreen) << i;
        EXPECT_EQ(At(x, y - 3), kGreen) << i;
        EXPECT_EQ(At(x, y + 3), kGreen) << i;
        // The circle is an outline of radius 3 whose centre is not green, which leaves room for a
        // red sample.
        EXPECT_NE(At(x, y), kGreen) << i;
        // Nothing green beyond the circle on the side away from the bars.
        const int beyond = y <= zeroY ? y - 4 : y + 4;
        EXPECT_EQ(PixelsOf(image, kGreen, x - 4, beyond, x + 4, beyond), 0) << i;
        // The circle needs more distance than the square: with y = 293 and the zero row 302 the
        // middle row is 297, one below the circle's last row 296.
        if (std::abs(y - zeroY) > 8) {
            const int mid = (y + zeroY) / 2;
            EXPECT_EQ(At(x - 2, mid), kGreen) << i;
            EXPECT_EQ(At(x + 2, mid), kGreen) << i;
            // The green lines stand two columns out, so the red ones at x - 1 and x + 1 fit
            // between them when both views are shown.
            EXPECT_NE(At(x - 1, mid), kGreen) << i;
            EXPECT_NE(At(x + 1, mid), kGreen) << i;
        }
    }
}

TEST_F(DiagramPictureTest, SamplesInsideQuantisedMarkers) {
    Draw(kShowSamples | kShowQuantised);
    for (int i = 0; i <= model.SampleCount; ++i) {
        const int x = SampleX(model, i);
        const int y = ValueToY(model, model.Samples[i]);
        const int q = ValueToY(model, model.Quantised[i]);
        // The red square shows between the green bars, though the silver underlay of view 8
        // and the green circle may cross it; nothing red lies beside the green circle.
        EXPECT_GE(PixelsOf(image, kRed, x - 1, y - 2, x + 1, y + 2), 5) << i;
        // The red square ends at x - 2 and x + 2, so the columns of the circle's outermost pixels
        // and beyond must be free of red.
        EXPECT_EQ(PixelsOf(image, kRed, x - 6, y - 2, x - 3, y + 2), 0) << i;
        EXPECT_EQ(PixelsOf(image, kRed, x + 3, y - 2, x + 6, y + 2), 0) << i;
        EXPECT_EQ(At(x - 3, q), kGreen) << i;
        EXPECT_EQ(At(x + 3, q), kGreen) << i;
    }
}

struct ErrorTraceCase {
    const char* name;
    std::uint8_t selection;
    Rgb colour;
};

class ErrorTraceTest : public DiagramPictureTest,
                       public ::testing::WithParamInterface<ErrorTraceCase> {};

// The trace begins with a vertical stroke from the zero row to the first error, one pixel wide
// even for the staircase, whose later steps are three wide.
TEST_P(ErrorTraceTest, StartsWithOnePixelSegmentInColumn60) {
    const ErrorTraceCase& c = GetParam();
    model.Uo = 0.75L; // the first sample errs by 0.75 V: rows 302 up to 286
    Draw(c.selection, kBothGrids);
    // Row 285 is midway between the level rows 302 and 268. The test stops if the scale changes,
    // since the rows below rest on it.
    ASSERT_EQ(ValueToY(model, 0.75L), 285);
    for (int y = 288; y <= 302; ++y) {
        EXPECT_EQ(At(60, y), c.colour) << y;
        EXPECT_NE(At(59, y), c.colour) << y;
        EXPECT_NE(At(61, y), c.colour) << y;
    }
    EXPECT_NE(At(60, 303), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ErrorTraceTest,
    ::testing::Values(ErrorTraceCase{"ErrorStaircase", kShowErrorStaircase, kFuchsia},
                      ErrorTraceCase{"SignalError", kShowSignalError, kMaroon}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagramPictureTest, SignalErrorInMaroon) {
    Draw(kShowSignalError, kBothGrids);
    // Starts at k = 1 because column 60 holds the opening stroke, which ErrorTraceTest checks.
    for (int k = 1; k < 700; ++k)
        EXPECT_EQ(At(60 + k, ValueToY(model, model.CurveError[k])), kMaroon) << k;
}

// --- Independence of what an earlier picture left ---------------------------------------------

TEST_F(DiagramPictureTest, WhateverTheCanvasStartsWithARedrawPaintsTheSamePicture) {
    // Overdrive brings the hatched band into the picture, so the brush takes part in the
    // comparison as well as the pen.
    model.Uo = 5; // overdriven
    Draw(kShowSamples | kShowSignalError, kBothGrids);
    // QImage shares its pixels until one side is written to; the fill below detaches the image and
    // leaves this copy as it was.
    const QImage first = image;
    // Any pixel the redraw fails to paint stays black and shows up as a difference where the first
    // picture is lighter.
    image.fill(Qt::black);
    // The state belongs to the fixture and outlives the canvas of a single Draw, so these
    // leftovers are what the next canvas is given.
    state.penWidth = 3;
    state.penColor = kMaroon;
    state.brushColor = kRed;
    state.brushStyle = BrushStyle::DiagCross;
    Draw(kShowSamples | kShowSignalError, kBothGrids);
    EXPECT_TRUE(image == first);
}

} // namespace
} // namespace kvantolab
