// The long series against the window's own computation, bit for bit.
#include "measure/series.h"
#include "test_signals.h"

#include "model/compute_signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::WindowModel;

// One signal and converter setting, its numbers in the order WindowModel takes them. Frequency is
// in hertz and phase in degrees. The name ends up in the test's name, so it must be unique within
// kCases.
struct Case {
    const char* name;
    Real uo, us, freq, phi, umax;
    bool bipolar;
    int bits;
};

// Defaults, overdrive both ways, ties, phase, the coarsest and finest converters, a level count
// that is not a power of two, a fast signal off the whole hertz.
const Case kCases[] = {
    {"defaults", 0, 10, 200, 0, 12, true, 4},
    {"unipolar", 0, 10, 200, 0, 12, false, 4},
    {"overdriven", 5, 10, 200, 0, 12, true, 4},
    {"ties", 0.75L, 10, 200, 0, 12, true, 4},
    {"phase", -1.25L, 3.3L, 997, 37.5L, 5, true, 8},
    {"coarse", 0, 10, 1234.5L, -90, 12, true, 2},
    {"fine", 0.1L, 9.99L, 4999.9L, 12, 10, true, 24},
    {"unipolar fine", 5, 4.5L, 3001, 0, 10, false, 16},
    {"far overdriven", 0, 10, 50, 0, 0.5L, false, 12},
};

// Adds no state of its own; it lets both parameterised tests run over kCases through a single
// instantiation.
class SeriesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SeriesTest, FirstSamplesEqualTheWindowAtTenMilliseconds) {
    const Case& c = GetParam();
    TSignalModel window = WindowModel(c.uo, c.us, c.freq, c.phi, c.umax, c.bipolar, c.bits);
    // Must be set before ComputeSignals. At 10 kHz, 0.01 s holds 100 intervals, hence the 101
    // samples compared below.
    window.Tmax = 0.01L;
    ComputeSignals(window);
    ASSERT_EQ(window.SampleCount, 100);

    const std::vector<Real> unlimited = UnlimitedSeries(window, kFigureSampleCount);
    // The count passed in is of intervals, so both end points are included: 10000 gives 10001
    // samples.
    ASSERT_EQ(unlimited.size(), 10001u);
    QuantisedSeries series;
    QuantiseSeries(window, RangeOf(window), unlimited, {}, kFigureSampleCount, series);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_TRUE(SameBits(series.limited[i], window.Samples[i])) << i;
        EXPECT_TRUE(SameBits(series.quantised[i], window.Quantised[i])) << i;
        EXPECT_TRUE(SameBits(series.sampleError[i], window.SampleError[i])) << i;
        // The sample before limiting, as the window's phase gives it.
        const Real phase = Phase(window, static_cast<Real>(i) / 10000);
        // The window keeps only limited samples, so the unlimited one is rebuilt here. Bit
        // equality depends on the same operations in the same order.
        EXPECT_TRUE(SameBits(unlimited[i], window.Uo + window.Us * std::sin(phase))) << i;
        // The total error is quantised minus unlimited, the opposite sign to the sample error,
        // which is limited minus quantised.
        EXPECT_TRUE(SameBits(series.totalError[i], window.Quantised[i] - unlimited[i])) << i;
    }
}

// The window's steps 6 to 11, written out once more as a plain loop over M + 1 samples: the
// computation ComputeSignals would make with Tmax = 1 s if its arrays were long enough.
struct Reference {
    Real uqEff, ueff, snDb, totalEff;
    bool overdriven;
};

// Reads Umin, Umax and dU as they stand in the model, so these must be filled before the call.
Reference WindowAtOneSecond(const TSignalModel& model) {
    const int m = 10000;
    Real sum = 0;
    Real totalSum = 0;
    bool overdriven = false;
    for (int i = 0; i <= m; ++i) {
        const Real t = static_cast<Real>(i) / 10000;
        // Keep the grouping: folding the constants together could round differently and break the
        // bit comparison.
        const Real phase = (kTwoPi * model.Freq) * t + (kPi * model.Phi) / 180;
        const Real unlimited = model.Uo + model.Us * std::sin(phase);
        Real sample = unlimited;
        // Strict comparisons: a sample exactly on a limit does not count as overdriven.
        if (sample > model.Umax || sample < model.Umin)
            overdriven = true;
        if (sample > model.Umax)
            sample = model.Umax;
        if (sample < model.Umin)
            sample = model.Umin;
        // In the default rounding mode ties go to the even integer. In the "ties" case dU is 1.5
        // V, so the first sample, 0.75 V, gives 0.5 and rounds to 0.
        const auto q = static_cast<std::int32_t>(std::llrint(sample / model.dU));
        Real quantised = static_cast<Real>(q) * model.dU;
        // Where a limit is not an exact multiple of dU, rounding can carry a sample past it, so
        // the result is limited again.
        if (quantised > model.Umax)
            quantised = model.Umax;
        if (quantised < model.Umin)
            quantised = model.Umin;
        const Real error = sample - quantised;
        sum = sum + error * error;
        const Real total = quantised - unlimited;
        totalSum = totalSum + total * total;
    }
    Reference r;
    // The sum has m + 1 terms but is divided by m; dividing by the number of terms would change
    // the bits.
    r.uqEff = std::sqrt(sum / m);
    // Taken from offset and amplitude, not from the samples, so limiting does not lower it: 0 V
    // and 10 V give sqrt(50), about 7.07 V.
    r.ueff = std::sqrt(model.Uo * model.Uo + (model.Us * model.Us) / 2);
    r.snDb =
        r.uqEff == 0 ? std::numeric_limits<Real>::infinity() : 20 * std::log10(r.ueff / r.uqEff);
    r.totalEff = std::sqrt(totalSum / m);
    r.overdriven = overdriven;
    return r;
}

TEST_P(SeriesTest, FiguresOverOneSecondEqualTheWindowsRule) {
    const Case& c = GetParam();
    const TSignalModel window = WindowModel(c.uo, c.us, c.freq, c.phi, c.umax, c.bipolar, c.bits);
    const Reference expected = WindowAtOneSecond(window);

    // The sound's 1.5 s series begins with the second of the figures.
    const std::vector<Real> unlimited = UnlimitedSeries(window, kSoundSampleCount);
    ASSERT_EQ(unlimited.size(), 15001u);
    QuantisedSeries series;
    // Figures cover only the first 10001 samples, while the output arrays run the full 15001.
    QuantiseSeries(window, RangeOf(window), unlimited, {}, kFigureSampleCount, series);
    EXPECT_TRUE(SameBits(series.figures.uqEff, expected.uqEff));
    EXPECT_TRUE(SameBits(series.figures.ueff, expected.ueff));
    EXPECT_TRUE(SameBits(series.figures.snDb, expected.snDb));
    EXPECT_TRUE(SameBits(series.figures.totalEff, expected.totalEff));
    EXPECT_EQ(series.figures.overdriven, expected.overdriven);
    EXPECT_EQ(series.quantised.size(), 15001u);
    EXPECT_EQ(series.totalError.size(), 15001u);

    QuantisedSeries scratch;
    // The figures-only route must agree with QuantiseSeries. The reference has no total S/N, so
    // that value is checked against the other route.
    const SeriesFigures alone =
        FiguresOfSeries(window, RangeOf(window), unlimited, {}, kFigureSampleCount, scratch);
    EXPECT_TRUE(SameBits(alone.snDb, expected.snDb));
    EXPECT_TRUE(SameBits(alone.totalSnDb, series.figures.totalSnDb));
}

// Test names may hold only letters, digits and underscores, so "unipolar fine" becomes
// "unipolar_fine".
INSTANTIATE_TEST_SUITE_P(Signals, SeriesTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
});

TEST(SeriesFigures, NoErrorGivesInfiniteSignalToNoise) {
    // Unipolar, every sample limited to 0 V: every sample lies on a possible value.
    const TSignalModel window = WindowModel(-10, 0.1L, 200, 0, 12, false, 4);
    const std::vector<Real> unlimited = UnlimitedSeries(window, kFigureSampleCount);
    QuantisedSeries series;
    QuantiseSeries(window, RangeOf(window), unlimited, {}, kFigureSampleCount, series);
    EXPECT_EQ(series.figures.uqEff, 0);
    EXPECT_EQ(series.figures.snDb, std::numeric_limits<Real>::infinity());
    EXPECT_TRUE(series.figures.overdriven);
    // The signal stays between -10.1 V and -9.9 V while the output is 0 V, so the total error is
    // about 10 V although the error after limiting is zero.
    EXPECT_GT(series.figures.totalEff, 9.8L);
}

TEST(SeriesFigures, LengthsThatDoNotFitAreRefused) {
    const TSignalModel window = WindowModel(0, 10, 200, 0, 12, true, 4);
    // 100 intervals give 101 samples. Asking for 101 intervals needs 102, one too many, and 10000
    // needs far more.
    const std::vector<Real> unlimited = UnlimitedSeries(window, 100);
    // An empty dither means none and is accepted; a non-empty one that is too short must be
    // refused.
    const std::vector<Real> shortDither(50, 0);
    QuantisedSeries series;
    EXPECT_THROW(QuantiseSeries(window, RangeOf(window), unlimited, {}, 101, series),
                 std::invalid_argument);
    EXPECT_THROW(QuantiseSeries(window, RangeOf(window), unlimited, shortDither, 100, series),
                 std::invalid_argument);
    EXPECT_THROW(FiguresOfSeries(window, RangeOf(window), unlimited, {}, 10000, series),
                 std::invalid_argument);
}

} // namespace
} // namespace kvantolab::measure
