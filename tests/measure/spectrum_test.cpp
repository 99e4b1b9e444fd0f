// The spectrum: sines at whole hertz on their bins, the Kaiser window between bins, the error's
// floor against the floor line.
#include "measure/series.h"
#include "measure/spectrum.h"
#include "test_signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::ShareOfRange;
using testing::WindowModel;

double PowerOf(Real db) {
    return std::pow(10.0, static_cast<double>(db) / 10);
}

// The mean of the bins' powers, in dB.
double MeanPowerDb(const std::vector<Real>& levels) {
    double sum = 0;
    for (const Real level : levels)
        sum += PowerOf(level);
    return 10 * std::log10(sum / static_cast<double>(levels.size()));
}

struct Quantised {
    QuantisedSeries series;
    ConverterRange range;
    Real fullScale;
};

Quantised QuantiseOneSecond(const TSignalModel& model) {
    Quantised q;
    q.range = RangeOf(model);
    q.fullScale = FullScaleAmplitude(q.range);
    const std::vector<Real> unlimited = UnlimitedSeries(model, kFigureSampleCount);
    QuantiseSeries(model, q.range, unlimited, {}, kFigureSampleCount, q.series);
    return q;
}

TEST(SpectrumLines, FullScaleAndFloorLine) {
    EXPECT_EQ(FullScaleAmplitude({-10.5L, 12, 1.5L}), 11.25L);
    // P = dU^2/12, spread over 5000 bins of 1 Hz, one-sided: 2P / (5000 A_FS^2).
    EXPECT_NEAR(static_cast<double>(FloorLineDb(1.5L, 11.25L)),
                10 * std::log10(2 * (1.5 * 1.5 / 12) / (5000 * 11.25 * 11.25)), 1e-12);
}

TEST(SpectrumLines, WholePeriodsWithinAMillionthOfAHertz) {
    EXPECT_TRUE(HoldsWholePeriods(1000));
    EXPECT_TRUE(HoldsWholePeriods(1000 + 0.9e-6L));
    EXPECT_TRUE(HoldsWholePeriods(1000 - 0.9e-6L));
    EXPECT_FALSE(HoldsWholePeriods(1000 + 1.1e-6L));
    EXPECT_FALSE(HoldsWholePeriods(997.5L));
}

struct WholeHertz {
    Real freq, phi, us;
    int bits;
};

// Sines at whole hertz whose error does not repeat within a few samples, so that it spreads
// over the band instead of forming lines.
const WholeHertz kWholeHertz[] = {
    {997, 0, 10, 16}, {1234, 30, 7.5L, 20}, {3001, -45, 2, 24}, {1, 90, 11, 16}, {4999, 0, 5, 24},
};

TEST(Spectrum, SineAtWholeHertzLandsInItsBinWithoutLeakage) {
    SpectrumAnalyser analyser;
    for (const WholeHertz& c : kWholeHertz) {
        const TSignalModel model = WindowModel(0, c.us, c.freq, c.phi, 12, true, c.bits);
        const Quantised q = QuantiseOneSecond(model);
        const SpectralWindow& window = analyser.WindowFor(model.Freq);
        EXPECT_EQ(window.name, "Rechteckfenster");
        std::vector<Real> levels;
        analyser.Levels(q.series.quantised, window, q.fullScale, levels);
        ASSERT_EQ(levels.size(), 5001u);
        const auto bin = static_cast<std::size_t>(c.freq);
        EXPECT_NEAR(static_cast<double>(levels[bin]),
                    20 * std::log10(static_cast<double>(c.us / q.fullScale)), 0.01)
            << c.freq;
        // Every other bin holds only the quantisation error, near the floor line.
        const Real floor = FloorLineDb(q.range.dU, q.fullScale);
        for (std::size_t k = 1; k < levels.size(); ++k) {
            if (k == bin)
                continue;
            ASSERT_LT(levels[k], floor + 20) << c.freq << " Hz, bin " << k;
        }

        // The unquantised sine leaves nothing at all in the other bins.
        analyser.Levels(UnlimitedSeries(model, kFigureSampleCount), window, q.fullScale, levels);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            if (k == bin)
                continue;
            ASSERT_LT(levels[k], -250) << c.freq << " Hz, bin " << k;
        }
    }
}

TEST(Spectrum, KaiserWindowBetweenBins) {
    SpectrumAnalyser analyser;
    const TSignalModel model = WindowModel(0, 9, 997.3L, 0, 12, true, 16);
    const SpectralWindow& window = analyser.WindowFor(model.Freq);
    EXPECT_EQ(window.name, "Kaiser-Fenster (\xCE\xB2 = 20)");
    const Real fullScale = FullScaleAmplitude(RangeOf(model));
    std::vector<Real> levels;
    analyser.Levels(UnlimitedSeries(model, kFigureSampleCount), window, fullScale, levels);

    // Outside the main lobe the side lobes lie well below the floor line of 16 bits.
    const Real floor16 = FloorLineDb(RangeOf(model).dU, fullScale);
    double lobePower = 0;
    for (int k = 0; k < kSpectrumBins; ++k) {
        if (std::abs(k - 997) <= 10) {
            lobePower += PowerOf(levels[static_cast<std::size_t>(k)]);
        } else {
            ASSERT_LT(levels[static_cast<std::size_t>(k)], floor16 - 10) << k;
        }
    }
    // The main lobe's bins add up to the sine's power A^2 (relative to A_FS^2).
    EXPECT_NEAR(10 * std::log10(lobePower), 20 * std::log10(9 / static_cast<double>(fullScale)),
                0.01);
}

TEST(Spectrum, ErrorFloorOnTheFloorLine) {
    SpectrumAnalyser analyser;
    for (const Real freq : {997.0L, 997.3L}) {
        for (int bits = 8; bits <= 16; ++bits) {
            const TSignalModel model = ShareOfRange(0.9L, freq, bits);
            const Quantised q = QuantiseOneSecond(model);
            std::vector<Real> levels;
            analyser.Levels(q.series.sampleError, analyser.WindowFor(freq), q.fullScale, levels);
            EXPECT_NEAR(MeanPowerDb(levels),
                        static_cast<double>(FloorLineDb(q.range.dU, q.fullScale)), 1.0)
                << static_cast<double>(freq) << " Hz, " << bits << " bits";
        }
    }
}

TEST(Spectrum, NoPowerReadsMinusInfinity) {
    SpectrumAnalyser analyser;
    const std::vector<Real> silence(kSpectrumLength, 0);
    std::vector<Real> levels;
    analyser.Levels(silence, analyser.WindowFor(1000), 1, levels);
    for (const Real level : levels)
        ASSERT_TRUE(std::isinf(level) && level < 0);
}

TEST(Spectrum, ConstantReadsItsValueAtZeroHertz) {
    SpectrumAnalyser analyser;
    const std::vector<Real> constant(kSpectrumLength, 3);
    std::vector<Real> levels;
    analyser.Levels(constant, analyser.WindowFor(1000), 12, levels);
    EXPECT_NEAR(static_cast<double>(levels[0]), 20 * std::log10(3.0 / 12), 1e-9);
}

} // namespace
} // namespace kvantolab::measure
