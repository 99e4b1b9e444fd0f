/*
 * Checks the texts and flags that DiagramControlsFor derives from a signal model and a view
 * selection. The fixture starts each test from the model defaults; a test then changes inputs
 * directly and calls Controls, which recomputes before reading. Expected captions are compared as
 * whole strings, so padding and digit counts matter too.
 */
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/views.h"

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

class DiagramControlsTest : public ::testing::Test {
protected:
    void SetUp() override { SetModelDefaults(model); }
    DiagramControls Controls(std::uint8_t selection) {
        // Tests write inputs such as Uo or Tmax straight into the model, so the results must be
        // brought up to date before the controls are derived.
        Recompute(model);
        return DiagramControlsFor(model, selection);
    }
    TSignalModel model;
};

TEST_F(DiagramControlsTest, FiguresAtTheDefaults) {
    const DiagramControls c = Controls(kShowErrorStaircase);
    EXPECT_TRUE(c.figuresShown);
    EXPECT_EQ(c.ueffCaption, "U eff =   7.0711 V");
    EXPECT_EQ(c.uqeffCaption, "Uq eff = 4.6269E-001 V");
    // Follows from the two captions above: 20 lg(7.0711 / 0.46269) = 23.684 dB.
    EXPECT_EQ(c.sn3Caption, "S / N  ->   23.684 dB");
}

TEST_F(DiagramControlsTest, SignalToNoiseIsInfiniteWithoutQuantisationError) {
    // Unipolar, every sample limited to 0: all samples lie on a possible value.
    ApplyPolarity(model, false);
    // With an amplitude of 0.1 V the signal peaks at -9.9 V, so no sample gets above 0.
    model.Uo = -10;
    model.Us = 0.1L;
    const DiagramControls c = Controls(kShowErrorStaircase);
    EXPECT_EQ(c.uqeffCaption, "Uq eff = 0.0000E+000 V");
    // INF is padded to the same width as a number.
    EXPECT_EQ(c.sn3Caption, "S / N  ->      INF dB");
}

TEST_F(DiagramControlsTest, FiguresHiddenWithoutTheErrorStaircase) {
    // Clears just this one bit, so no other missing view can explain the hidden figures.
    const DiagramControls c = Controls(kAllViews & ~kShowErrorStaircase);
    EXPECT_FALSE(c.figuresShown);
}

TEST_F(DiagramControlsTest, TimeCaptions) {
    const struct {
        int item;
        const char* tmax;
    } cases[] = {{0, "t max =  0.500 ms"}, {5, "t max =  5.000 ms"}, {10, "t max = 10.000 ms"}};
    for (const auto& c : cases) {
        model.Tmax = TmaxOfTimeRangeItem(c.item);
        const DiagramControls controls = Controls(0);
        EXPECT_EQ(controls.tminCaption, "t min = 0.000 ms");
        EXPECT_EQ(controls.tmaxCaption, c.tmax);
    }
}

TEST_F(DiagramControlsTest, OverdrivePanelFollowsTheComputation) {
    // Shows the mark is off at the defaults, so the offset alone turns it on.
    EXPECT_FALSE(Controls(0).overdriveMarked);
    model.Uo = 5; // reaches 15 V against U max 12 V
    EXPECT_TRUE(Controls(0).overdriveMarked);
}

} // namespace
} // namespace kvantolab
