// The sound clips: level, mean, fades, the error's boost and its cap.
#include "measure/resampler.h"
#include "measure/series.h"
#include "measure/sound_clips.h"
#include "measure/spectrum.h"
#include "test_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::CentredShareOfRange;
using testing::WindowModel;

struct Rendered {
    std::vector<Real> unlimited;
    QuantisedSeries series;
    Real fullScale = 0;
    SoundClips clips;
};

Rendered Render(const TSignalModel& model, Real boostDb) {
    Rendered r;
    r.unlimited = UnlimitedSeries(model, kSoundSampleCount);
    QuantiseSeries(model, RangeOf(model), r.unlimited, {}, kFigureSampleCount, r.series);
    r.fullScale = FullScaleAmplitude(RangeOf(model));
    r.clips =
        MakeSoundClips(r.unlimited, r.series.quantised, r.series.totalError, r.fullScale, boostDb);
    return r;
}

// The peak away from the fades.
double PeakDb(const std::vector<float>& clip) {
    float peak = 0;
    for (std::size_t j = kFadeSamples; j + kFadeSamples < clip.size(); ++j)
        peak = std::max(peak, std::fabs(clip[j]));
    return 20 * std::log10(static_cast<double>(peak));
}

double Mean(const std::vector<float>& clip) {
    double sum = 0;
    for (const float value : clip)
        sum += value;
    return sum / static_cast<double>(clip.size());
}

TEST(SoundClips, OnePointFiveSecondsAtFortyEightKilohertz) {
    const Rendered r = Render(WindowModel(0, 10, 997, 0, 12, true, 8), 0);
    // 15 001 samples at 10 kHz become 72 004.8, rounded: 72 005 at 48 kHz.
    EXPECT_EQ(r.clips.signal.size(), 72005u);
    EXPECT_EQ(r.clips.quantised.size(), 72005u);
    EXPECT_EQ(r.clips.error.size(), 72005u);
    EXPECT_EQ(&ClipOf(r.clips, SoundSource::Signal), &r.clips.signal);
    EXPECT_EQ(&ClipOf(r.clips, SoundSource::Quantised), &r.clips.quantised);
    EXPECT_EQ(&ClipOf(r.clips, SoundSource::Error), &r.clips.error);
}

TEST(SoundClips, FullRangeSinePeaksAtMinusTwelveDecibels) {
    // A sine that fills the range exactly, about its middle: A = A_FS.
    const Rendered r = Render(CentredShareOfRange(1, 997, 16), 0);
    EXPECT_NEAR(static_cast<double>(r.clips.gain), std::pow(10.0, -12.0 / 20) / 12, 1e-6);
    EXPECT_NEAR(PeakDb(r.clips.signal), -12, 0.05);
    EXPECT_NEAR(PeakDb(r.clips.quantised), -12, 0.05);
    EXPECT_FALSE(r.clips.clipped);
}

TEST(SoundClips, EachClipLosesItsMean) {
    // 5 V offset on 2 V amplitude at 4 bits: every series has a large mean of its own.
    const Rendered r = Render(WindowModel(5, 2, 997, 0, 12, true, 4), 0);
    for (const std::vector<float>* clip : {&r.clips.signal, &r.clips.quantised, &r.clips.error})
        EXPECT_LT(std::fabs(Mean(*clip)), 1e-4);
    // The offset alone would stand at 5 V times g.
    EXPECT_GT(5 * r.clips.gain, 0.1L);
}

TEST(SoundClips, ErrorIsTheQuantisedClipMinusTheSignalClip) {
    const Rendered r = Render(WindowModel(1, 9, 1234.5L, 10, 12, true, 6), 0);
    EXPECT_EQ(r.clips.appliedBoostDb, 0);
    for (std::size_t j = 0; j < r.clips.error.size(); ++j)
        ASSERT_NEAR(r.clips.error[j], r.clips.quantised[j] - r.clips.signal[j], 2e-6) << j;
}

TEST(SoundClips, TwentyMillisecondFades) {
    const std::size_t n = 72005;
    EXPECT_LT(FadeGain(0, n), 1e-5L);
    for (std::size_t j = 1; j < kFadeSamples; ++j) {
        ASSERT_GT(FadeGain(j, n), FadeGain(j - 1, n)) << j;
        ASSERT_LT(FadeGain(j, n), 1) << j;
    }
    for (std::size_t j = kFadeSamples; j < n - kFadeSamples; ++j)
        ASSERT_EQ(FadeGain(j, n), 1) << j;
    for (std::size_t j = 0; j < kFadeSamples; ++j)
        ASSERT_EQ(FadeGain(n - 1 - j, n), FadeGain(j, n)) << j;
    // Half way through the fade, half the gain (a raised cosine is symmetric about there).
    EXPECT_NEAR(static_cast<double>(FadeGain(479, n) + FadeGain(480, n)), 1, 1e-12);
    EXPECT_EQ(kFadeSamples, 48000 / 50);

    // The clip is the resampled series times g times the fade.
    const TSignalModel model = WindowModel(0, 10, 997, 0, 12, true, 8);
    const Rendered r = Render(model, 0);
    std::vector<double> centred(r.unlimited.begin(), r.unlimited.end());
    double mean = 0;
    for (const Real value : r.unlimited)
        mean += static_cast<double>(value);
    mean /= static_cast<double>(centred.size());
    for (double& value : centred)
        value -= mean;
    const std::vector<double> resampled = ResampleTo48k(centred);
    for (std::size_t j = 0; j < resampled.size(); ++j)
        ASSERT_NEAR(r.clips.signal[j],
                    resampled[j] * static_cast<double>(r.clips.gain * FadeGain(j, n)), 1e-6)
            << j;
}

struct Boost {
    const char* name;
    int bits;
    Real requested;
    bool capped;
};

TEST(SoundClips, BoostOfTheErrorStopsAtMinusTwelveDecibels) {
    const Boost cases[] = {
        {"16 bits, 20 dB", 16, 20, false}, {"16 bits, 40 dB", 16, 40, false},
        {"3 bits, 0 dB", 3, 0, false},     {"3 bits, 20 dB", 3, 20, true},
        {"3 bits, 40 dB", 3, 40, true},
    };
    for (const Boost& c : cases) {
        const TSignalModel model = CentredShareOfRange(0.9L, 997, c.bits);
        const Rendered plain = Render(model, 0);
        const Rendered boosted = Render(model, c.requested);
        const double plainPeak = PeakDb(plain.clips.error);
        const double peak = PeakDb(boosted.clips.error);
        if (c.capped) {
            EXPECT_LT(boosted.clips.appliedBoostDb, c.requested) << c.name;
            EXPECT_NEAR(peak, -12, 0.01) << c.name;
        } else {
            EXPECT_EQ(boosted.clips.appliedBoostDb, c.requested) << c.name;
            EXPECT_LE(peak, -12 + 1e-6) << c.name;
        }
        EXPECT_NEAR(peak - plainPeak, static_cast<double>(boosted.clips.appliedBoostDb), 0.01)
            << c.name;
        // The signal and the quantised clip do not move with the boost.
        EXPECT_EQ(boosted.clips.signal, plain.clips.signal) << c.name;
    }
}

TEST(SoundClips, ErrorAboveMinusTwelveDecibelsIsNotBoostedNorAttenuated) {
    // Unipolar with the signal about 0 V: the negative half-waves are clipped off, so the
    // error is as large as the signal.
    const Rendered r = Render(WindowModel(0, 10, 997, 0, 12, false, 8), 40);
    EXPECT_EQ(r.clips.appliedBoostDb, 0);
    EXPECT_GT(PeakDb(r.clips.error), -12);
}

} // namespace
} // namespace kvantolab::measure
