// The resampler: 10 kHz to 48 kHz without delay, without images and without sample-and-hold.
#include "measure/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kvantolab::measure {
namespace {

std::vector<double> SineAt(double freq, double rate, std::size_t count) {
    std::vector<double> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / rate);
    return samples;
}

// Away from the ends, the 48 kHz samples of a sine sampled at 10 kHz are the same sine sampled
// at 48 kHz: same time base, same amplitude (pass band flat to 0.01 dB), nothing else (an image
// at 10 kHz - f or a hold staircase would show as a difference).
TEST(Resampler, SineComesOutAsTheSameSineAtFortyEightKilohertz) {
    struct Case {
        double freq, tolerance;
    };
    // Up to 3 kHz the 20-bit filter is exact to its precision; at 4.4 kHz it has begun to roll
    // off (0.01 dB).
    for (const Case c : {Case{50, 1e-5}, Case{997, 1e-5}, Case{3001, 1e-5}, Case{4400, 2e-3}}) {
        const double freq = c.freq;
        const std::vector<double> output = ResampleTo48k(SineAt(freq, 10000, 15001));
        ASSERT_EQ(output.size(), 72005u);
        const std::vector<double> ideal = SineAt(freq, 48000, output.size());
        double worst = 0;
        for (std::size_t j = 4800; j + 4800 < output.size(); ++j)
            worst = std::max(worst, std::fabs(output[j] - ideal[j]));
        EXPECT_LT(worst, c.tolerance) << freq;
    }
}

TEST(Resampler, AboveThePassBandNothingComesThrough) {
    // 4.95 kHz lies just below 5 kHz, beyond the filter's pass band: it is removed (about
    // -64 dB), and with it its image at 5.05 kHz.
    const std::vector<double> output = ResampleTo48k(SineAt(4950, 10000, 15001));
    double peak = 0;
    for (std::size_t j = 4800; j + 4800 < output.size(); ++j)
        peak = std::max(peak, std::fabs(output[j]));
    EXPECT_LT(peak, 0.01);
}

} // namespace
} // namespace kvantolab::measure
