/*
 * Builds a mono float WAVE image in memory and writes it to disk in one piece. The Put helpers
 * append to the same byte vector, so the order of calls in EncodeWavFloat is the file layout. The
 * sizes are computed up front because they precede the data they describe.
 */
#include "wav_writer.h"

#include <cstring>
#include <fstream>

namespace kvantolab::measure {

namespace {

void PutText(std::vector<std::uint8_t>& out, const char* text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

} // namespace

std::vector<std::uint8_t> EncodeWavFloat(std::span<const float> samples, std::uint32_t rate) {
    constexpr std::uint16_t kFloatFormat = 3;
    constexpr std::uint16_t kBytesPerSample = 4;
    const auto count = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t dataBytes = count * kBytesPerSample;
    std::vector<std::uint8_t> out;
    // The 58 bytes are 12 for RIFF and WAVE, 26 for the format chunk, 12 for the fact chunk and 8
    // ahead of the data.
    out.reserve(58 + dataBytes);
    PutText(out, "RIFF");
    // Counts what follows this field, the file length less 8: 72000 samples give 288000 data
    // bytes, 288050 here and a file of 288058.
    Put32(out, 4 + (8 + 18) + (8 + 4) + (8 + dataBytes));
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 18);
    Put16(out, kFloatFormat);
    Put16(out, 1); // channels
    Put32(out, rate);
    Put32(out, rate * kBytesPerSample); // bytes per second
    Put16(out, kBytesPerSample);        // block align
    Put16(out, 8 * kBytesPerSample);    // bits per sample
    Put16(out, 0);                      // no extension
    PutText(out, "fact");
    Put32(out, 4);
    Put32(out, count);
    PutText(out, "data");
    Put32(out, dataBytes);
    for (const float sample : samples) {
        std::uint32_t bits = 0;
        // Copies the float's bit pattern without converting its value; Put32 then fixes the byte
        // order whatever the host's.
        std::memcpy(&bits, &sample, sizeof bits);
        Put32(out, bits);
    }
    return out;
}

bool WriteWavFloat(const std::string& path, std::span<const float> samples, std::uint32_t rate) {
    const std::vector<std::uint8_t> bytes = EncodeWavFloat(samples, rate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure at that point still shows in the state tested next,
    // as does a failed open.
    file.close();
    return static_cast<bool>(file);
}

} // namespace kvantolab::measure
