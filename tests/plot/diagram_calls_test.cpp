// The order of the stages of a redraw and of its views, checked on the calls that reach the
// canvas.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/mappings.h"
#include "plot/stages.h"
#include "plot/views.h"
#include "tests/plot/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace kvantolab {
namespace {

using test::RecordingCanvas;
using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

constexpr GridSwitches kBothGrids{true, true};
constexpr GridSwitches kNoGrids{false, false};

// Holds a model with default values and a canvas state that outlives a single redraw, so a test
// can set either one before drawing and look at the state afterwards.
class DiagramCallsTest : public ::testing::Test {
protected:
    void SetUp() override { SetModelDefaults(model); }
    // Recomputes the signals before painting, so a test may change the model's inputs and call
    // Draw straight away. Each call records into a new canvas, but the pen and brush carry over
    // through the shared state. Captions are off; a test that needs them calls PaintDiagram
    // itself.
    std::vector<Call> Draw(std::uint8_t selection, GridSwitches grids) {
        RecordingCanvas canvas(state);
        Recompute(model);
        PaintDiagram(canvas, model, {selection, grids, false});
        return canvas.calls;
    }
    // Signal beyond both limits: U max 5 V against |Us| = 10 V.
    void OverdriveBothWays() { model.Umax = 5; }

    TSignalModel model;
    CanvasState state;
};

// Matches by the pen colour recorded with the call, not by the state at the end of the redraw. For
// LineTo, x2 and y2 are the starting point and x1 and y1 the end point.
bool IsLine(const Call& c, Rgb color) {
    return c.op == Op::LineTo && c.state.penColor == color;
}
// A level line runs the full width from x = 60 to x = 760; the equal y values keep out the
// vertical sample lines, which are silver too.
bool IsHorizontalGridLine(const Call& c) {
    return IsLine(c, kSilver) && c.x2 == 60 && c.x1 == 760 && c.y1 == c.y2;
}
// The vertical line at x = 760 from y = 25 to y = 550 is the last call of the frame, so the tests
// use it as the border between the frame and the views.
bool IsTmaxLine(const Call& c) {
    return c.op == Op::LineTo && c.x2 == 760 && c.y2 == 25 && c.x1 == 760 && c.y1 == 550;
}

// Gives the number of calls, one past the last index, when nothing matches.
template <typename Pred> std::ptrdiff_t FirstIndex(const std::vector<Call>& calls, Pred pred) {
    return std::find_if(calls.begin(), calls.end(), pred) - calls.begin();
}
// Turns the distance from the back into an index from the front: a match at index 7 of 10 calls
// lies 2 from the back, and 10 - 1 - 2 = 7. Without a match the result is -1.
template <typename Pred> std::ptrdiff_t LastIndex(const std::vector<Call>& calls, Pred pred) {
    const auto it = std::find_if(calls.rbegin(), calls.rend(), pred);
    return static_cast<std::ptrdiff_t>(calls.size()) - 1 - (it - calls.rbegin());
}

// Selects no view, so that what is recorded is the frame alone. The overdriven signal is needed
// for the hatched bands: with U max at 5 V it passes both limits and gives two of them.
TEST_F(DiagramCallsTest, FrameStagesRunInOrder) {
    OverdriveBothWays();
    const std::vector<Call> calls = Draw(0, kBothGrids);
    ASSERT_FALSE(calls.empty());

    // The white background must come first, because it covers the whole 820 by 595 picture and
    // would wipe out anything drawn before it.
    const Call& background = calls.front();
    EXPECT_EQ(background.op, Op::Rectangle);
    EXPECT_EQ(background.x1, 0);
    EXPECT_EQ(background.y1, 0);
    EXPECT_EQ(background.x2, 820);
    EXPECT_EQ(background.y2, 595);
    EXPECT_EQ(background.state.brushColor, kWhite);
    EXPECT_EQ(background.state.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(background.state.penColor, kWhite);

    auto sampleGridLine = [](const Call& c) {
        return IsLine(c, kSilver) && c.x1 == c.x2 && c.y2 == 535 && c.y1 == 35;
    };
    auto hatch = [](const Call& c) {
        return c.op == Op::Rectangle && c.state.brushStyle == BrushStyle::DiagCross;
    };
    auto text = [](const Call& c) { return c.op == Op::TextOut; };

    const auto lastLevel = LastIndex(calls, IsHorizontalGridLine);
    const auto firstSample = FirstIndex(calls, sampleGridLine);
    const auto lastSample = LastIndex(calls, sampleGridLine);
    const auto firstHatch = FirstIndex(calls, hatch);
    const auto lastHatch = LastIndex(calls, hatch);
    const auto firstText = FirstIndex(calls, text);
    const auto tmaxLine = FirstIndex(calls, IsTmaxLine);
    // Each comparison sets the last call of one stage against the first call of the next, which
    // rules out any overlap between the stages and not just a wrong start.
    EXPECT_LT(lastLevel, firstSample);
    EXPECT_LT(lastSample, firstHatch);
    // The two hatched rectangles must follow each other directly, with no other call between them.
    EXPECT_EQ(lastHatch - firstHatch, 1); // both bands
    EXPECT_LT(lastHatch, firstText);
    EXPECT_LT(firstText, tmaxLine);
    EXPECT_EQ(tmaxLine, static_cast<std::ptrdiff_t>(calls.size()) - 1); // no view selected
}

TEST_F(DiagramCallsTest, ViewsFollowTheFrameInBitOrder) {
    const std::vector<Call> calls = Draw(kAllViews, kBothGrids);
    const auto tmaxLine = FirstIndex(calls, IsTmaxLine);
    // The loop below starts right after this line, so the test stops here if it wasn't drawn.
    ASSERT_LT(tmaxLine, static_cast<std::ptrdiff_t>(calls.size()));

    // Each view paints in its own colour; a silver underlay belongs to the view after it.
    std::vector<Rgb> viewColours;
    // The position of a colour in this list is the rank of its view, which turns the order of
    // painting into a sequence of numbers.
    for (const View& view : kViews)
        viewColours.push_back(view.colour);
    std::vector<int> rank;
    int underlays = 0;
    bool inUnderlay = false;
    for (std::size_t i = tmaxLine + 1; i < calls.size(); ++i) {
        const Call& c = calls[i];
        // Moving the pen paints nothing, and the colour it carries may still be that of the stage
        // before.
        if (c.op == Op::MoveTo)
            continue;
        if (c.state.penColor == kSilver) {
            // Adjacent silver calls count as one underlay, and a coloured call ends the run:
            // silver, silver, red, silver, blue makes two.
            underlays += inUnderlay ? 0 : 1;
            inUnderlay = true;
            continue;
        }
        inUnderlay = false;
        const auto it = std::find(viewColours.begin(), viewColours.end(), c.state.penColor);
        // A colour that belongs to no view stops the test, so each rank that is recorded is a
        // valid index.
        ASSERT_NE(it, viewColours.end()) << "call " << i;
        rank.push_back(static_cast<int>(it - viewColours.begin()));
    }
    // Sorted ranks mean that no view paints again once a later one has begun. The count of
    // distinct ranks below adds that no view is left out.
    EXPECT_TRUE(std::is_sorted(rank.begin(), rank.end()));
    EXPECT_EQ(std::set<int>(rank.begin(), rank.end()).size(), viewColours.size());
    EXPECT_EQ(underlays, std::count_if(kViews.begin(), kViews.end(),
                                       [](const View& v) { return v.underlay; }));
}

// Each view alone: everything it paints after the frame is in its own colour, over its
// underlay when it has one.
TEST_F(DiagramCallsTest, EachViewPaintsInItsOwnColour) {
    // The grids are off and a single view bit is set, so silver after the frame can come just from
    // that view's underlay.
    for (const View& view : kViews) {
        const std::vector<Call> calls = Draw(view.bit, kNoGrids);
        const auto tmaxLine = FirstIndex(calls, IsTmaxLine);
        int own = 0;
        int silver = 0;
        for (std::size_t i = tmaxLine + 1; i < calls.size(); ++i) {
            if (calls[i].op == Op::MoveTo)
                continue;
            own += calls[i].state.penColor == view.colour ? 1 : 0;
            silver += calls[i].state.penColor == kSilver ? 1 : 0;
        }
        // Calls after the T max line without the pen moves. Own and silver calls together must
        // reach this number, which leaves no room for a third colour.
        const auto painted =
            static_cast<int>(calls.size() - tmaxLine - 1) -
            static_cast<int>(std::count_if(calls.begin() + tmaxLine + 1, calls.end(),
                                           [](const Call& c) { return c.op == Op::MoveTo; }));
        EXPECT_GT(own, 0) << int(view.bit);
        EXPECT_EQ(own + silver, painted) << int(view.bit);
        EXPECT_EQ(silver > 0, view.underlay) << int(view.bit);
    }
}

// The calls of a redraw do not depend on the pen and brush an earlier one left; only the white
// background's outline takes the width it finds, which shows nowhere.
TEST_F(DiagramCallsTest, CallsDoNotDependOnWhatTheLastRedrawLeft) {
    // The first redraw starts from a default canvas state. The second starts from colours, a
    // width, a hatch and a position set on purpose, so a stage that relies on a leftover setting
    // shows up as a difference.
    OverdriveBothWays();
    const std::vector<Call> fresh = Draw(kAllViews, kBothGrids);
    state = CanvasState{kMaroon, 3, PenStyle::Solid, kRed, BrushStyle::DiagCross, {7, 9}};
    const std::vector<Call> after = Draw(kAllViews, kBothGrids);
    ASSERT_EQ(fresh.size(), after.size());
    // Starts at 1 because call 0 is the background, whose outline may differ in width.
    for (std::size_t i = 1; i < fresh.size(); ++i) {
        const Call& a = fresh[i];
        const Call& b = after[i];
        EXPECT_TRUE(a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                    a.text == b.text && a.state.penColor == b.state.penColor &&
                    a.state.penWidth == b.state.penWidth &&
                    a.state.brushColor == b.state.brushColor &&
                    a.state.brushStyle == b.state.brushStyle)
            << "call " << i;
    }
}

// Both grids are switched on throughout, so a count of zero comes from the resolution and not from
// the switch. A bipolar range has one line for each level, a unipolar range one fewer.
TEST_F(DiagramCallsTest, LevelGridLineCountPerResolution) {
    for (bool bipolar : {true, false}) {
        for (const Resolution& r : kResolutions) {
            model.Bipolar = bipolar;
            ApplyBitCount(model, r.bits);
            const std::vector<Call> calls = Draw(0, kBothGrids);
            const auto lines = std::count_if(calls.begin(), calls.end(), IsHorizontalGridLine);
            std::int64_t expected = 0;
            if (HasLevelGrid(r.bits))
                expected = bipolar ? r.levels : r.levels - 1;
            EXPECT_EQ(lines, expected) << int(r.bits) << " bits, bipolar " << bipolar;
        }
    }
}

// Calls the stage directly, because in a full redraw the other stages would set the pen and hide a
// change. The canvas works on the fixture's state, so the two values can be read back after the
// call.
TEST_F(DiagramCallsTest, LevelGridAboveSixBitsLeavesThePenAlone) {
    ApplyBitCount(model, 7);
    state.penColor = kBlue;
    state.penWidth = 3;
    RecordingCanvas canvas(state);
    DrawLevelGrid(canvas, model);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(state.penColor, kBlue);
    EXPECT_EQ(state.penWidth, 3);
}

TEST_F(DiagramCallsTest, SwitchedOffGridsDrawNoSilverLines) {
    const std::vector<Call> calls = Draw(0, kNoGrids);
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const Call& c) { return IsLine(c, kSilver); }),
        0);
}

// Uo gives the error a first value other than zero, so the opening segment has a visible height.
// It is vertical at x = 60, from the zero row 302 to the row of 0.75 V, one pixel wide; the call
// after it already has the trace's width of 3.
TEST_F(DiagramCallsTest, ErrorTracesStartWithOnePixelSegmentFromTheZeroRow) {
    model.Uo = 0.75L; // first error 0.75 V in both error views
    const std::vector<Call> calls = Draw(kShowErrorStaircase | kShowSignalError, kNoGrids);
    for (Rgb colour : {kFuchsia, kMaroon}) {
        const auto first = FirstIndex(calls, [&](const Call& c) { return IsLine(c, colour); });
        ASSERT_LT(first, static_cast<std::ptrdiff_t>(calls.size()));
        const Call& segment = calls[first];
        EXPECT_EQ(segment.state.penWidth, 1);
        EXPECT_EQ(segment.x2, 60);
        EXPECT_EQ(segment.y2, 302);
        EXPECT_EQ(segment.x1, 60);
        EXPECT_EQ(segment.y1, ValueToY(model, 0.75L));
        EXPECT_EQ(calls[first + 1].state.penWidth, 3);
    }
}

// A captioned picture ends with the two time panels where the window has P_tmin and P_tmax,
// over everything else; without captions there are none.
TEST_F(DiagramCallsTest, CaptionedPictureEndsWithTheTimePanels) {
    model.Tmax = 0.01L;
    // Needed here because this test paints without Draw, which would otherwise recompute after the
    // change of Tmax.
    Recompute(model);
    for (const bool captions : {false, true}) {
        RecordingCanvas canvas(state);
        PaintDiagram(canvas, model, {kShowErrorStaircase, kBothGrids, captions});
        const auto panels = std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                          [](const Call& c) { return c.op == Op::Panel; });
        // An assertion and not an expectation, since the code below reads the last two calls as
        // the panels.
        ASSERT_EQ(panels, captions ? 2 : 0);
        if (!captions)
            continue;
        // The t min panel comes second to last and t max last, so nothing is painted over them.
        // The time is in seconds in the model and in ms in the text: 0.01 becomes 10.000.
        const Call& tmin = canvas.calls[canvas.calls.size() - 2];
        const Call& tmax = canvas.calls.back();
        EXPECT_EQ(tmin.op, Op::Panel);
        EXPECT_EQ(tmin.text, "t min = 0.000 ms");
        EXPECT_EQ(tmax.text, "t max = 10.000 ms");
        EXPECT_EQ(tmin.fill, kSkyBlue);
        EXPECT_EQ(std::vector<int>({tmin.x1, tmin.y1, tmin.x2, tmin.y2}),
                  std::vector<int>({30, 543, 130, 561}));
        EXPECT_EQ(std::vector<int>({tmax.x1, tmax.y1, tmax.x2, tmax.y2}),
                  std::vector<int>({720, 543, 820, 561}));
    }
}

} // namespace
} // namespace kvantolab
