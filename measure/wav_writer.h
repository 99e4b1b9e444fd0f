#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvantolab::measure {

// A WAVE file of one channel of 32-bit IEEE float samples (format tag 3) at the given rate:
// RIFF header, "fmt " chunk of 18 bytes, "fact" chunk with the sample count, "data" chunk;
// every number little-endian.
std::vector<std::uint8_t> EncodeWavFloat(std::span<const float> samples, std::uint32_t rate);

// Writes the encoded file; false when it cannot be written completely.
bool WriteWavFloat(const std::string& path, std::span<const float> samples, std::uint32_t rate);

} // namespace kvantolab::measure
