// The WAVE file: header fields at their offsets and the samples as written.
#include "measure/wav_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kvantolab::measure {
namespace {

// Builds the value from single bytes, lowest first, so the result does not depend on the byte
// order of the machine running the test. Widening each byte before its shift keeps the top byte
// out of the sign bit of an int. The bytes 80 BB 00 00 give 0x0000BB80 = 48000. The index is not
// checked: the caller has to know that at + 3 lies inside the vector.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string Text(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(WavWriter, FloatMonoHeaderAndSamples) {
    const std::vector<float> samples{0.0f, 0.5f, -1.0f, 1.0f, -0.25f};
    const std::vector<std::uint8_t> b = EncodeWavFloat(samples, 48000);
    // 58 is 12 bytes of RIFF and WAVE, 8 + 18 of "fmt ", 8 + 4 of "fact" and 8 of the data chunk's
    // head; five samples make 78. An ASSERT, because the reads below index without a check.
    ASSERT_EQ(b.size(), 58u + 4 * samples.size());
    EXPECT_EQ(Text(b, 0), "RIFF");
    EXPECT_EQ(Read32(b, 4), b.size() - 8);
    EXPECT_EQ(Text(b, 8), "WAVE");
    EXPECT_EQ(Text(b, 12), "fmt ");
    // 18 rather than 16 bytes: the two extra ones are the extension's length at offset 36, which
    // is 0.
    EXPECT_EQ(Read32(b, 16), 18u);
    EXPECT_EQ(Read16(b, 20), 3u); // IEEE float
    EXPECT_EQ(Read16(b, 22), 1u); // mono
    EXPECT_EQ(Read32(b, 24), 48000u);
    EXPECT_EQ(Read32(b, 28), 48000u * 4);
    EXPECT_EQ(Read16(b, 32), 4u);
    EXPECT_EQ(Read16(b, 34), 32u);
    EXPECT_EQ(Read16(b, 36), 0u);
    EXPECT_EQ(Text(b, 38), "fact");
    EXPECT_EQ(Read32(b, 42), 4u);
    // The fact chunk counts samples (5), the data chunk below counts bytes (20).
    EXPECT_EQ(Read32(b, 46), samples.size());
    EXPECT_EQ(Text(b, 50), "data");
    EXPECT_EQ(Read32(b, 54), 4 * samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(std::bit_cast<float>(Read32(b, 58 + 4 * i)), samples[i]) << i;
    // 0.5f is 0x3F000000, stored low byte first.
    EXPECT_EQ(b[58 + 4 + 3], 0x3F);
}

TEST(WavWriter, WritesTheFileAndReportsFailure) {
    const std::vector<float> samples(480, 0.125f);
    const std::string path = ::testing::TempDir() + "kvantolab_wav_writer_test.wav";
    ASSERT_TRUE(WriteWavFloat(path, samples, 48000));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> read((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    // EXPECT rather than ASSERT, so that a mismatch still goes on to remove the temporary file.
    EXPECT_EQ(read, EncodeWavFloat(samples, 48000));
    std::remove(path.c_str());
    EXPECT_FALSE(WriteWavFloat("/nonexistent-directory/x.wav", samples, 48000));
}

} // namespace
} // namespace kvantolab::measure
