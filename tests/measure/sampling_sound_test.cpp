// The clips of the tab "Abtastung": the sampled clip's strongest frequency is the alias f_a and
// its level follows the Messplatz's rule; with the filter on and f >= f_abt / 2 it is silent.
#include "measure/sampling.h"
#include "measure/sound_clips.h"
#include "measure/spectrum.h"
#include "model/real_math.h"
#include "test_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::WindowModel;

constexpr double kPiD = std::numbers::pi;
constexpr std::size_t kTransformLength = 65536;

int RateItemOf(std::int32_t hz) {
    for (std::size_t i = 0; i < kSamplingRates.size(); ++i)
        if (kSamplingRates[i].hz == hz)
            return static_cast<int>(i);
    return -1;
}

// An in-place radix-2 transform.
void Transform(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * kPiD / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = x[start + k];
                const std::complex<double> b = x[start + k + length / 2] * w;
                x[start + k] = a + b;
                x[start + k + length / 2] = a - b;
                w *= step;
            }
        }
    }
}

// The frequency of the strongest component: the highest bin of the Hann-windowed transform of
// the clip's middle 65536 samples, refined between its neighbours by a parabola through the
// logarithms of their magnitudes.
double StrongestHz(const std::vector<float>& clip) {
    const std::size_t first = (clip.size() - kTransformLength) / 2;
    std::vector<std::complex<double>> x(kTransformLength);
    for (std::size_t j = 0; j < kTransformLength; ++j) {
        const double hann =
            0.5 - 0.5 * std::cos(2 * kPiD * static_cast<double>(j) / kTransformLength);
        x[j] = hann * static_cast<double>(clip[first + j]);
    }
    Transform(x);
    std::size_t peak = 1;
    for (std::size_t k = 1; k < kTransformLength / 2; ++k)
        if (std::abs(x[k]) > std::abs(x[peak]))
            peak = k;
    const double a = std::log(std::abs(x[peak - 1]));
    const double b = std::log(std::abs(x[peak]));
    const double c = std::log(std::abs(x[peak + 1]));
    const double offset = 0.5 * (a - c) / (a - 2 * b + c);
    return (static_cast<double>(peak) + offset) * 48000 / kTransformLength;
}

// The level in dBFS of the component at `hz` between 0.25 s and 1.25 s (away from the fades and
// the resampler's start and end): the amplitude of the least-squares fit a cos + b sin + c. A
// sample's peak would miss the crest of a sine of a few samples per period, and a mean taken over
// a part of a period shifts the whole curve.
double LevelDbAt(const std::vector<float>& clip, double hz) {
    long double m[3][4] = {};
    for (std::size_t j = 12000; j < 60000; ++j) {
        const long double angle = 2 * kPiD * hz * static_cast<double>(j) / 48000;
        const long double basis[3] = {std::cos(angle), std::sin(angle), 1};
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 3; ++col)
                m[r][col] += basis[r] * basis[col];
            m[r][3] += basis[r] * static_cast<long double>(clip[j]);
        }
    }
    // Gauss-Jordan elimination with partial pivoting.
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 3; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < 3; ++r) {
            if (r == col)
                continue;
            const long double factor = m[r][col] / m[col][col];
            for (int k = col; k < 4; ++k)
                m[r][k] -= factor * m[col][k];
        }
    }
    const long double a = m[0][3] / m[0][0];
    const long double b = m[1][3] / m[1][1];
    return 20 * std::log10(static_cast<double>(std::sqrt(a * a + b * b)));
}

double WholePeakDb(const std::vector<float>& clip) {
    float peak = 0;
    for (const float value : clip)
        peak = std::max(peak, std::fabs(value));
    return peak == 0 ? -HUGE_VAL : 20 * std::log10(static_cast<double>(peak));
}

SamplingResult Sample(const TSignalModel& model, Real freqHz, std::int32_t rateHz, bool filter,
                      bool quantised) {
    SamplingSettings settings;
    settings.freqHz = freqHz;
    settings.rateItem = RateItemOf(rateHz);
    settings.antiAlias = filter;
    settings.quantised = quantised;
    return ComputeSampling(model, settings);
}

// The Messplatz's rule: a sine of amplitude A has its crests at -12 dBFS + 20 lg(A / A_FS).
double RuleDb(const TSignalModel& model, double amplitude) {
    const double fullScale = ToDouble(FullScaleAmplitude(RangeOf(model)));
    return -12 + 20 * std::log10(amplitude / fullScale);
}

struct AliasCase {
    const char* name;
    Real freqHz;
    std::int32_t rateHz;
    double aliasHz; // by hand: |f - k f_abt|
    double amplitude;
};

void PrintTo(const AliasCase& c, std::ostream* os) {
    *os << c.name;
}

class SampledClip : public ::testing::TestWithParam<AliasCase> {};

TEST_P(SampledClip, SoundsAtTheAliasAtTheRulesLevel) {
    const AliasCase& c = GetParam();
    const TSignalModel model = WindowModel(2, c.amplitude, 1000, 35, 12, true, 16);
    const SamplingResult r = Sample(model, c.freqHz, c.rateHz, false, false);
    ASSERT_EQ(r.sampled.size(), kSamplingClipLength);
    ASSERT_EQ(r.original.size(), kSamplingClipLength);
    const double strongest = StrongestHz(r.sampled);
    const double level = LevelDbAt(r.sampled, c.aliasHz);
    EXPECT_NEAR(strongest, c.aliasHz, 1);
    EXPECT_NEAR(level, RuleDb(model, c.amplitude), 0.05);
    // Reported: how close they come.
    RecordProperty("strongest_minus_alias_hz", std::to_string(strongest - c.aliasHz));
    RecordProperty("level_minus_rule_db", std::to_string(level - RuleDb(model, c.amplitude)));
    // The original sounds at f, at the same level.
    EXPECT_NEAR(StrongestHz(r.original), ToDouble(c.freqHz), 1);
    EXPECT_NEAR(LevelDbAt(r.original, ToDouble(c.freqHz)), RuleDb(model, c.amplitude), 0.05);
    EXPECT_FALSE(r.clipped);
    // The fades: the first and the last sample nearly silent.
    EXPECT_LT(std::fabs(r.sampled.front()), 1e-4);
    EXPECT_LT(std::fabs(r.sampled.back()), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SampledClip,
    ::testing::Values(AliasCase{"SevenAtTenSoundsAsThree", 7000, 10000, 3000, 10},
                      AliasCase{"NineAtTenSoundsAsOne", 9000, 10000, 1000, 10},
                      AliasCase{"ThirteenAtEightSoundsAsThree", 13000, 8000, 3000, 5},
                      AliasCase{"NineteenAtSixteenSoundsAsThree", 19000, 16000, 3000, 10},
                      AliasCase{"ElevenAtCdRateOver4SoundsAs25Hz", 11000, 11025, 25, 10},
                      AliasCase{"TheoremHoldsAtCdRate", 1234.5L, 44100, 1234.5, 3},
                      AliasCase{"SixAtTheHighestRate", 6000, 48000, 6000, 10},
                      AliasCase{"TwoAndAHalfAtOne", 2300, 1000, 300, 10}),
    [](const auto& info) { return std::string(info.param.name); });

struct SilenceCase {
    const char* name;
    Real freqHz;
    std::int32_t rateHz;
    bool quantised;
};

void PrintTo(const SilenceCase& c, std::ostream* os) {
    *os << c.name;
}

class FilteredClip : public ::testing::TestWithParam<SilenceCase> {};

TEST_P(FilteredClip, IsSilentFromHalfTheRateUp) {
    const SilenceCase& c = GetParam();
    const TSignalModel model = WindowModel(3, 8, 1000, 20, 12, true, 4);
    const SamplingResult r = Sample(model, c.freqHz, c.rateHz, true, c.quantised);
    ASSERT_EQ(r.sampled.size(), kSamplingClipLength);
    EXPECT_LT(WholePeakDb(r.sampled), -90);
    RecordProperty("peak_dbfs", std::to_string(WholePeakDb(r.sampled)));
    // The original is not filtered: the sine at f.
    EXPECT_NEAR(LevelDbAt(r.original, ToDouble(c.freqHz)), RuleDb(model, 8), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Table, FilteredClip,
                         ::testing::Values(SilenceCase{"AtHalfTheRate", 5000, 10000, false},
                                           SilenceCase{"SevenAtTen", 7000, 10000, false},
                                           SilenceCase{"SevenAtTenQuantised", 7000, 10000, true},
                                           SilenceCase{"AtTheRate", 8000, 8000, false},
                                           SilenceCase{"TwentyAtOne", 20000, 1000, true},
                                           SilenceCase{"HalfOfCdRate", 11025, 22050, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FilteredClip, KeepsASineBelowHalfTheRate) {
    const TSignalModel model = WindowModel(3, 8, 1000, 20, 12, true, 4);
    const SamplingResult r = Sample(model, 4000, 10000, true, false);
    EXPECT_NEAR(StrongestHz(r.sampled), 4000, 1);
    EXPECT_NEAR(LevelDbAt(r.sampled, 4000), RuleDb(model, 8), 0.05);
}

TEST(SampledClip, QuantisedStillSoundsAtTheAlias) {
    const TSignalModel model = WindowModel(0, 10, 1000, 0, 12, true, 3);
    const SamplingResult r = Sample(model, 7000, 10000, false, true);
    EXPECT_NEAR(StrongestHz(r.sampled), 3000, 1);
    EXPECT_EQ(&ClipOf(r, SamplingSource::Original), &r.original);
    EXPECT_EQ(&ClipOf(r, SamplingSource::Sampled), &r.sampled);
}

} // namespace
} // namespace kvantolab::measure
