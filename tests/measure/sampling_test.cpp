// The tab "Abtastung"'s plot data: the signal and the samples, the reconstruction against its
// closed form at every plot column, and with quantisation against the band-limited
// interpolation of a periodic sequence of quantised samples (its trigonometric polynomial).
#include "measure/sampling.h"
#include "model/admissible_values.h"
#include "model/real_math.h"
#include "test_signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::WindowModel;

constexpr double kPiD = std::numbers::pi;

int RateItemOf(std::int32_t hz) {
    for (std::size_t i = 0; i < kSamplingRates.size(); ++i)
        if (kSamplingRates[i].hz == hz)
            return static_cast<int>(i);
    return -1;
}

SamplingSettings Settings(Real freqHz, std::int32_t rateHz, int timeRangeItem, bool filter,
                          bool quantised) {
    SamplingSettings settings;
    settings.freqHz = freqHz;
    settings.rateItem = RateItemOf(rateHz);
    settings.timeRangeItem = timeRangeItem;
    settings.antiAlias = filter;
    settings.quantised = quantised;
    return settings;
}

double Time(const SamplingResult& r, int column) {
    return ToDouble(TmaxOfTimeRangeItem(r.settings.timeRangeItem)) * column / 700;
}

enum class Form { Alias, HalfRate, Offset };

struct ClosedFormCase {
    const char* name;
    Real freqHz;
    std::int32_t rateHz;
    int timeRangeItem;
    bool filter;
    double uo;
    double phiDegrees;
    Form form;
    long k; // by hand: round(f / f_abt), a half to the even neighbour
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) {
    *os << c.name;
}

class ReconstructionClosedForm : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(ReconstructionClosedForm, AtEveryPlotColumn) {
    const ClosedFormCase& c = GetParam();
    const TSignalModel model = WindowModel(c.uo, 10, 1000, c.phiDegrees, 12, true, 8);
    const SamplingResult r =
        ComputeSampling(model, Settings(c.freqHz, c.rateHz, c.timeRangeItem, c.filter, false));
    EXPECT_EQ(r.figures.k, c.k);
    const double f = ToDouble(c.freqHz);
    const double phi = c.phiDegrees * kPiD / 180;
    const double alias = f - static_cast<double>(c.k) * c.rateHz;
    for (int column = 0; column <= 700; ++column) {
        const double t = Time(r, column);
        double expected = c.uo;
        if (c.form == Form::Alias)
            expected += 10 * std::sin(2 * kPiD * alias * t + phi);
        else if (c.form == Form::HalfRate)
            expected += 10 * std::sin(phi) * std::cos(kPiD * c.rateHz * t);
        ASSERT_NEAR(ToDouble(r.reconstruction[static_cast<std::size_t>(column)]), expected, 1e-9)
            << "column " << column;
        ASSERT_NEAR(ToDouble(r.signal[static_cast<std::size_t>(column)]),
                    c.uo + 10 * std::sin(2 * kPiD * f * t + phi), 1e-9)
            << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReconstructionClosedForm,
    ::testing::Values(
        ClosedFormCase{"SevenAtTenIsThreeInverted", 7000, 10000, 1, false, 0, 0, Form::Alias, 1},
        ClosedFormCase{"TheoremHolds", 3000, 10000, 2, false, 1.5, 40, Form::Alias, 0},
        ClosedFormCase{"AtTheRateAConstant", 10000, 10000, 1, false, 0, 30, Form::Alias, 1},
        ClosedFormCase{"HalfTheRate", 5000, 10000, 1, false, 0, 30, Form::HalfRate, 0},
        ClosedFormCase{"ThreeHalvesOfTheRate", 15000, 10000, 0, false, -2, -60, Form::HalfRate, 2},
        ClosedFormCase{"NineAtEight", 9000, 8000, 3, false, 0, 90, Form::Alias, 1},
        ClosedFormCase{"NearlyTwiceCd", 19999.5L, 11025, 10, false, 0, 10, Form::Alias, 2},
        ClosedFormCase{"ElevenAtCdRateOver4", 11000, 11025, 10, false, 0, 0, Form::Alias, 1},
        ClosedFormCase{"HighAtTheHighestRate", 20000, 48000, 1, false, 0, 45, Form::Alias, 0},
        ClosedFormCase{"FilterTakesTheSine", 7000, 10000, 1, true, 2.5, 30, Form::Offset, 1},
        ClosedFormCase{"FilterAtHalfTheRate", 5000, 10000, 1, true, -1, 30, Form::Offset, 0},
        ClosedFormCase{"FilterKeepsALowSine", 3000, 10000, 1, true, 1, 20, Form::Alias, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SamplingPlotData, SamplesOfTheTimeRange) {
    const TSignalModel model = WindowModel(1, 10, 1000, 25, 12, true, 8);
    // 11.025 kHz over 3 ms: samples 0 ... floor(33.075) = 33.
    const SamplingResult r = ComputeSampling(model, Settings(7000, 11025, 3, false, false));
    ASSERT_EQ(r.sampleTimes.size(), 34u);
    EXPECT_EQ(LastSampleOf(3, 11025), 33);
    EXPECT_EQ(LastSampleOf(0, 1000), 0); // 0.5 ms at 1 kHz: the sample at 0 alone
    EXPECT_EQ(LastSampleOf(10, 48000), 480);
    for (std::size_t n = 0; n < r.sampleTimes.size(); ++n) {
        const double t = static_cast<double>(n) / 11025;
        EXPECT_NEAR(ToDouble(r.sampleTimes[n]), t, 1e-18);
        EXPECT_NEAR(ToDouble(r.sampleValues[n]),
                    1 + 10 * std::sin(2 * kPiD * 7000 * t + 25 * kPiD / 180), 1e-9);
    }
}

// The band-limited interpolation of a sequence with period P (samples x_0 ... x_{P-1}) at
// u = f_abt t: sum over |m| < P / 2 of X_m e^(2 pi i m u / P), and for even P the term at half
// the rate, X_{P/2} cos(pi u).
double PeriodicInterpolation(const std::vector<double>& period, double u) {
    const int p = static_cast<int>(period.size());
    double value = 0;
    for (int m = -(p - 1) / 2; m <= p / 2; ++m) {
        std::complex<double> coefficient = 0;
        for (int n = 0; n < p; ++n)
            coefficient +=
                period[static_cast<std::size_t>(n)] * std::polar(1.0, -2 * kPiD * m * n / p);
        coefficient /= p;
        if (2 * m == p)
            value += coefficient.real() * std::cos(kPiD * u);
        else
            value += (coefficient * std::polar(1.0, 2 * kPiD * m * u / p)).real();
    }
    return value;
}

struct PeriodicCase {
    const char* name;
    Real freqHz;
    std::int32_t rateHz;
    int period; // f / f_abt = j / period
    int bits;
    bool bipolar;
    double uo;
};

void PrintTo(const PeriodicCase& c, std::ostream* os) {
    *os << c.name;
}

class QuantisedReconstruction : public ::testing::TestWithParam<PeriodicCase> {};

TEST_P(QuantisedReconstruction, IsTheInterpolationOfTheQuantisedSamples) {
    const PeriodicCase& c = GetParam();
    const TSignalModel model = WindowModel(c.uo, 10, 1000, 10, 12, c.bipolar, c.bits);
    const SamplingResult r = ComputeSampling(model, Settings(c.freqHz, c.rateHz, 2, false, true));
    // The quantised samples repeat with the period: one period from the result's samples.
    ASSERT_GE(r.sampleValues.size(), static_cast<std::size_t>(2 * c.period));
    std::vector<double> period;
    for (int n = 0; n < c.period; ++n) {
        period.push_back(ToDouble(r.sampleValues[static_cast<std::size_t>(n)]));
        // On the converter's grid: U min plus a whole number of steps.
        const double steps = (period.back() - ToDouble(model.Umin)) / ToDouble(model.dU);
        ASSERT_NEAR(steps, std::round(steps), 1e-9);
        ASSERT_NEAR(ToDouble(r.sampleValues[static_cast<std::size_t>(n + c.period)]), period.back(),
                    1e-12);
    }
    const double dU = ToDouble(model.dU);
    double largest = 0;
    for (int column = 0; column <= 700; ++column) {
        const double u = Time(r, column) * c.rateHz;
        const double expected = PeriodicInterpolation(period, u);
        const double got = ToDouble(r.reconstruction[static_cast<std::size_t>(column)]);
        largest = std::max(largest, std::fabs(got - expected));
        // The error's interpolation reaches over 256 samples either side: within a hundredth of
        // a step.
        ASSERT_NEAR(got, expected, dU / 100) << "column " << column;
        // Through every quantised sample.
        if (std::fabs(u - std::round(u)) < 1e-9) {
            ASSERT_NEAR(got, period[static_cast<std::size_t>(std::lround(u)) % period.size()], 1e-9)
                << "column " << column;
        }
    }
    RecordProperty("largest_deviation_in_steps", std::to_string(largest / dU));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuantisedReconstruction,
    ::testing::Values(PeriodicCase{"QuarterOfTheRate3Bits", 2500, 10000, 4, 3, true, 0.3},
                      PeriodicCase{"SevenAtTen3Bits", 7000, 10000, 10, 3, true, 0},
                      PeriodicCase{"SevenAtTen2BitsUnipolar", 7000, 10000, 10, 2, false, 6},
                      PeriodicCase{"ThreeAtEight4Bits", 3000, 8000, 8, 4, true, -1},
                      PeriodicCase{"HalfTheRate4Bits", 1000, 2000, 2, 4, true, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SamplingSpectrumLines, ImagesAndTheAlias) {
    const TSignalModel model = WindowModel(0, 10, 1000, 0, 12, true, 8);
    const SamplingResult r = ComputeSampling(model, Settings(7000, 10000, 1, false, false));
    std::vector<double> images;
    double alias = -1;
    ASSERT_EQ(r.lines.front().kind, SpectrumLineKind::Signal);
    EXPECT_EQ(r.lines.front().hz, 7000);
    for (const SpectrumLine& line : r.lines) {
        if (line.kind == SpectrumLineKind::Image)
            images.push_back(ToDouble(line.hz));
        if (line.kind == SpectrumLineKind::Alias)
            alias = ToDouble(line.hz);
    }
    // |m 10 - 7| and m 10 + 7 kHz up to 24 kHz, the alias 3 kHz among them.
    EXPECT_EQ(images, (std::vector<double>{17000, 13000, 23000}));
    EXPECT_EQ(alias, 3000);
    // Where k = 0 the alias is the signal; the filter leaves the signal's line alone.
    const SamplingResult low = ComputeSampling(model, Settings(3000, 10000, 1, false, false));
    EXPECT_EQ(low.lines.back().kind, SpectrumLineKind::Alias);
    EXPECT_EQ(low.lines.back().hz, 3000);
    const SamplingResult filtered = ComputeSampling(model, Settings(7000, 10000, 1, true, false));
    ASSERT_EQ(filtered.lines.size(), 1u);
    EXPECT_TRUE(filtered.filtered);
}

} // namespace
} // namespace kvantolab::measure
