/*
 * Checks the sampling, limiting and quantising of the sine and the figures drawn from it. Each
 * test changes the default model, calls Compute() and reads the results back from the same model.
 * Results that follow exactly from the inputs are compared exactly, rounded reference figures
 * within a tolerance.
 */
#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/real_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvantolab {
namespace {

class ComputeSignalsTest : public ::testing::Test {
protected:
    void SetUp() override { SetModelDefaults(model); }
    // The converter values come first, so that the signals are computed with the step and limits
    // of the inputs just changed. Every later change needs another call.
    void Compute() {
        DeriveConverterValues(model);
        ComputeSignals(model);
    }
    TSignalModel model;
};

TEST_F(ComputeSignalsTest, Defaults) {
    Compute();
    // 5 ms at one sample every 0.1 ms. The indices run from 0 to 50 inclusive, so there are 51
    // samples.
    EXPECT_EQ(model.SampleCount, 50);
    EXPECT_EQ(model.TimeStep, 0.005L / 700);
    EXPECT_FALSE(model.Overdriven);
    EXPECT_EQ(model.SigMin, -10);
    EXPECT_EQ(model.SigMax, 10);
    // The root of Uo² + Us² / 2, here 0 + 100 / 2.
    EXPECT_EQ(model.Ueff, std::sqrt(50.0L));
    EXPECT_NEAR(static_cast<double>(model.UqEff), 0.463, 0.0005);
    EXPECT_NEAR(static_cast<double>(model.SnDb), 23.68, 0.005);
}

TEST_F(ComputeSignalsTest, UnipolarOverdrivesTheNegativeHalfWaves) {
    ApplyPolarity(model, false);
    Compute();
    EXPECT_TRUE(model.Overdriven);
    EXPECT_NEAR(static_cast<double>(model.UqEff), 0.191, 0.0005);
    EXPECT_NEAR(static_cast<double>(model.SnDb), 31.38, 0.005);
    for (int i = 0; i <= model.SampleCount; ++i) {
        EXPECT_GE(model.Samples[i], 0);
        // Recomputes the unlimited signal at sample i, i / 10000 seconds, to know which samples
        // must have been cut off at 0.
        if (model.Uo + model.Us * Sin(Phase(model, static_cast<Real>(i) / 10000)) < 0) {
            EXPECT_EQ(model.Samples[i], 0);
            EXPECT_EQ(model.Quantised[i], 0);
        }
    }
}

TEST_F(ComputeSignalsTest, TiesQuantiseToTheEvenStep) {
    // Half of the 1.5 V step, so the first sample lies exactly between steps 0 and 1. The even
    // step 0 wins and the whole 0.75 V remains as error.
    model.Uo = 0.75L;
    Compute();
    EXPECT_EQ(model.Samples[0], 0.75L);
    EXPECT_EQ(model.Quantised[0], 0);
    EXPECT_EQ(model.SampleError[0], 0.75L);
}

TEST_F(ComputeSignalsTest, OverdriveLimitsSamplesButNotTheCurve) {
    model.Uo = 5;
    Compute();
    EXPECT_TRUE(model.Overdriven);
    // 5 V offset plus 10 V amplitude: SigMax describes the signal before it is limited to 12 V.
    EXPECT_EQ(model.SigMax, 15);
    Real highestCurve = -100;
    for (int k = 0; k <= kLastColumn; ++k)
        highestCurve = std::max(highestCurve, model.Curve[k]);
    // Slightly below 15 because no column needs to hit the peak exactly.
    EXPECT_GT(highestCurve, 14.9L);
    for (int i = 0; i <= model.SampleCount; ++i) {
        EXPECT_LE(model.Samples[i], 12);
        EXPECT_LE(model.Quantised[i], 12);
    }
}

TEST_F(ComputeSignalsTest, AValueOnALimitIsNotOverdrive) {
    model.Uo = 2;
    model.Phi = 90; // the top of the sine, 12 V = U max, at t = 0
    Compute();
    EXPECT_EQ(model.Curve[0], 12);
    EXPECT_EQ(model.Samples[0], 12);
    EXPECT_FALSE(model.Overdriven);
    // 1 mV more lifts the peak to 12.001 V, just past the limit.
    model.Uo = 2.001L;
    Compute();
    EXPECT_TRUE(model.Overdriven);
}

// For every time range the held sample of column k is the integer part of k M / 700: 0 at
// column 0 and M at column 700.
TEST_F(ComputeSignalsTest, HoldIndexIsTheLastSampleAtOrBeforeTheColumn) {
    for (int item = 0; item < kTimeRangeItemCount; ++item) {
        model.Tmax = TmaxOfTimeRangeItem(item);
        Compute();
        const int m = model.SampleCount;
        EXPECT_EQ(m, item == 0 ? 5 : 10 * item);
        // With M = 50, column 13 gives 650 / 700 = 0 and column 14 gives 700 / 700 = 1.
        for (int k = 0; k <= kLastColumn; ++k)
            ASSERT_EQ(HoldIndex(model, k), k * m / kLastColumn) << "item " << item << " k " << k;
        for (int k = 0; k <= kLastColumn; ++k)
            ASSERT_EQ(model.CurveError[k], model.Curve[k] - model.Quantised[k * m / kLastColumn]);
    }
}

// When every sample lies on a possible value the quantisation error is zero; S/N is then
// positive infinity and the rest is computed as usual.
TEST_F(ComputeSignalsTest, ZeroQuantisationErrorGivesInfiniteSignalToNoise) {
    ApplyPolarity(model, false);
    // The signal stays between -10.1 and -9.9 V, wholly below the unipolar range, so every sample
    // is limited to 0, which is a possible value.
    model.Uo = -10;
    model.Us = 0.1L;
    Compute();
    EXPECT_EQ(model.UqEff, 0);
    EXPECT_TRUE(IsInf(model.SnDb) && model.SnDb > 0);
    EXPECT_TRUE(model.Overdriven);
    // The effective value belongs to the unlimited signal, although all samples are 0.
    EXPECT_EQ(model.Ueff, std::sqrt(100 + 0.01L / 2));
    for (int i = 0; i <= model.SampleCount; ++i)
        EXPECT_EQ(model.Samples[i], 0);
    EXPECT_NEAR(static_cast<double>(model.CurveError[0]), -10, 1e-12);
}

TEST_F(ComputeSignalsTest, FiguresDoNotDependOnTheSelection) {
    Compute();
    TSignalModel withViews = model;
    withViews.Selection = 0xFF; // every display bit
    ComputeSignals(withViews);
    // Reset so that the selection itself cannot make the two models differ.
    withViews.Selection = 0;
    EXPECT_TRUE(SameModel(model, withViews));
}

} // namespace
} // namespace kvantolab
