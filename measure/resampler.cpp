/*
 * Brings a whole series to 48 kHz in a single libsoxr call. The shorter overload only works out
 * the output length for a series at kSampleRate and hands over to the general one.
 */
#include "resampler.h"

#include "series.h"

#include <soxr.h>

#include <stdexcept>
#include <string>

namespace kvantolab::measure {

std::vector<double> ResampleTo48k(std::span<const double> input) {
    // Rounds 4.8 n in integers by doubling, adding 1 and halving: n = 3 gives 28, then 29, then 14
    // (from 14.4).
    const std::size_t outputLength = (input.size() * kOutputRate * 2 / kSampleRate + 1) / 2;
    return ResampleTo48k(input, kSampleRate, outputLength);
}

std::vector<double> ResampleTo48k(std::span<const double> input, std::int32_t inputRate,
                                  std::size_t outputLength) {
    std::vector<double> output(outputLength);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, SOXR_LINEAR_PHASE);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    std::size_t done = 0;
    const soxr_error_t error =
        soxr_oneshot(inputRate, kOutputRate, 1, input.data(), input.size(), nullptr, output.data(),
                     output.size(), &done, &io, &quality, &runtime);
    if (error != nullptr)
        throw std::runtime_error(std::string("libsoxr: ") + error);
    // The vector was sized for the request; cutting it to the count delivered drops the unwritten
    // zeros.
    output.resize(done);
    return output;
}

} // namespace kvantolab::measure
