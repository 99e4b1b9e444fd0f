// The dither: the generator's numbers, the two distributions, what dither costs in S/N and
// what it does to the harmonics.
#include "measure/dither.h"
#include "measure/series.h"
#include "measure/spectrum.h"
#include "test_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvantolab::measure {
namespace {

using testing::ShareOfRange;

// The first outputs of xorshift64* from the fixed seed, computed separately with arbitrary-
// precision integers, and their centred values k / 2^53 - 1/2 from the top 53 bits.
TEST(DitherGenerator, FirstNumbersFromTheFixedSeed) {
    DitherGenerator generator(kDitherSeed);
    EXPECT_EQ(generator.NextBits(), 0xb4a00c1f388e5a90ULL);
    EXPECT_EQ(generator.NextBits(), 0x30d2fccbe48fc20eULL);
    EXPECT_EQ(generator.NextBits(), 0xcc602becafaace7dULL);
    DitherGenerator centred(kDitherSeed);
    EXPECT_EQ(static_cast<double>(centred.NextCentred()), 0.20556712877492467);
    EXPECT_EQ(static_cast<double>(centred.NextCentred()), -0.30928058645389545);
    EXPECT_EQ(static_cast<double>(centred.NextCentred()), 0.29834246185752555);
}

struct Moments {
    Real low, high, variance;
    DitherKind kind;
};

TEST(UnitDither, RangesAndVariances) {
    // Rectangular: uniform on [-1/2, 1/2), variance 1/12; triangular: the sum of two, on
    // (-1, 1), variance 1/6.
    const Moments cases[] = {{-0.5L, 0.5L, 1.0L / 12, DitherKind::Rectangular},
                             {-1, 1, 1.0L / 6, DitherKind::Triangular}};
    for (const Moments& c : cases) {
        const std::vector<Real> dither = UnitDither(c.kind, 100000);
        ASSERT_EQ(dither.size(), 100000u);
        Real sum = 0;
        Real squares = 0;
        for (const Real d : dither) {
            ASSERT_GE(d, c.low);
            ASSERT_LT(d, c.high);
            sum += d;
            squares += d * d;
        }
        const Real mean = sum / 100000;
        EXPECT_NEAR(static_cast<double>(mean), 0, 0.005);
        EXPECT_NEAR(static_cast<double>(squares / 100000 / c.variance), 1, 0.02);
    }
    EXPECT_TRUE(UnitDither(DitherKind::None, 100).empty());
}

TEST(UnitDither, SequencesAreFixedAndALongerOneBeginsWithAShorterOne) {
    for (const DitherKind kind : {DitherKind::Rectangular, DitherKind::Triangular}) {
        const std::vector<Real> shorter = UnitDither(kind, 10001);
        const std::vector<Real> longer = UnitDither(kind, 15001);
        for (std::size_t i = 0; i < shorter.size(); ++i)
            ASSERT_TRUE(SameBits(shorter[i], longer[i])) << i;
    }
    DitherGenerator generator(kDitherSeed);
    const std::vector<Real> triangular = UnitDither(DitherKind::Triangular, 2);
    const Real first = generator.NextCentred();
    EXPECT_TRUE(SameBits(triangular[0], first + generator.NextCentred()));
}

SeriesFigures FiguresWith(const TSignalModel& model, DitherKind kind, QuantisedSeries& series) {
    const std::vector<Real> unlimited = UnlimitedSeries(model, kFigureSampleCount);
    const std::vector<Real> dither = UnitDither(kind, kFigureSampleCount + 1);
    QuantiseSeries(model, RangeOf(model), unlimited, dither, kFigureSampleCount, series);
    return series.figures;
}

// The error against the undithered sample is the dither plus a uniform rounding error: its
// power grows from dU^2/12 to 2 dU^2/12 (rectangular, 3.01 dB) or 3 dU^2/12 (triangular,
// 4.77 dB).
TEST(Dither, CostsThreeAndFourPointEightDecibels) {
    for (int bits : {8, 12, 16}) {
        const TSignalModel model = ShareOfRange(0.9L, 997, bits);
        QuantisedSeries series;
        const Real none = FiguresWith(model, DitherKind::None, series).snDb;
        const Real rect = FiguresWith(model, DitherKind::Rectangular, series).snDb;
        const Real tri = FiguresWith(model, DitherKind::Triangular, series).snDb;
        EXPECT_NEAR(static_cast<double>(none - rect), 10 * std::log10(2.0), 0.2) << bits;
        EXPECT_NEAR(static_cast<double>(none - tri), 10 * std::log10(3.0), 0.2) << bits;
    }
}

// 1000 Hz repeats every 10 samples: without dither the error is a sum of lines at multiples of
// 1000 Hz and nothing else; with dither it becomes a floor at the dithered error's power.
TEST(Dither, TurnsTheHarmonicsIntoAFloor) {
    const TSignalModel model = ShareOfRange(0.8L, 1000, 4);
    const ConverterRange range = RangeOf(model);
    const Real fullScale = FullScaleAmplitude(range);
    const double floor = static_cast<double>(FloorLineDb(range.dU, fullScale));
    SpectrumAnalyser analyser;
    std::vector<Real> levels;
    auto isHarmonic = [](std::size_t k) { return k % 1000 == 0; };

    QuantisedSeries series;
    FiguresWith(model, DitherKind::None, series);
    analyser.Levels(series.sampleError, analyser.WindowFor(1000), fullScale, levels);
    Real strongest = -1000;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (isHarmonic(k)) {
            strongest = std::max(strongest, levels[k]);
        } else {
            ASSERT_LT(levels[k], floor - 100) << k;
        }
    }
    EXPECT_GT(static_cast<double>(strongest), floor + 25);

    const double powerFactors[] = {2, 3};
    const DitherKind kinds[] = {DitherKind::Rectangular, DitherKind::Triangular};
    for (int d = 0; d < 2; ++d) {
        FiguresWith(model, kinds[d], series);
        analyser.Levels(series.sampleError, analyser.WindowFor(1000), fullScale, levels);
        const double ditheredFloor = floor + 10 * std::log10(powerFactors[d]);
        double sum = 0;
        int count = 0;
        for (std::size_t k = 1; k < levels.size(); ++k) {
            if (isHarmonic(k)) {
                // A bin of a noise floor exceeds 20 times its mean with probability e^-20.
                EXPECT_LT(static_cast<double>(levels[k]), ditheredFloor + 13) << k;
            } else {
                sum += std::pow(10.0, static_cast<double>(levels[k]) / 10);
                ++count;
            }
        }
        EXPECT_NEAR(10 * std::log10(sum / count), ditheredFloor, 1.0) << d;
    }
}

} // namespace
} // namespace kvantolab::measure
