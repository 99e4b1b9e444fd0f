#pragma once

// Small helpers shared by the fuzz targets: a reader that hands out the input bytes from the
// front (so that seed files can be written by hand), and a check that reports and aborts, which
// libFuzzer records as a crash with the input that caused it.

#include "model/real.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace kvantolab::fuzz {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte, or 0 once the input is used up.
    std::uint8_t Byte() { return used_ < size_ ? data_[used_++] : 0; }

    // The next n bytes little-endian as an unsigned integer (missing bytes read as 0).
    std::uint64_t Unsigned(int n) {
        std::uint64_t value = 0;
        for (int i = 0; i < n; ++i)
            value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return value;
    }

    // The next byte as a signed number.
    int Signed() { return static_cast<std::int8_t>(Byte()); }

    // Copies the next n bytes into out, zero-filling what the input lacks.
    void Bytes(unsigned char* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = Byte();
    }

    // Everything not read yet.
    std::string_view Rest() {
        const std::string_view rest(reinterpret_cast<const char*>(data_) + used_, size_ - used_);
        used_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// Writes the text with every byte outside printable ASCII escaped, for reports.
inline std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            out += escaped;
        }
    }
    return out;
}

// The ten bytes of an extended real as hex, sign and exponent first, for reports.
inline std::string HexOf(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string out;
    char pair[4];
    for (int i = 9; i >= 0; --i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        out += pair;
        if (i == 8)
            out.push_back(':');
    }
    return out;
}

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\n*** fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// FUZZ_CHECK(condition, what, detail): when the condition does not hold, reports `what` and the
// string expression `detail` and aborts. The detail is only built on failure, so it may be
// costly.
#define FUZZ_CHECK(condition, what, detail)                                                        \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::kvantolab::fuzz::Fail((what), (detail));                                             \
    } while (false)

// Bit identity of the ten bytes that carry an extended real: the model's own test.
using ::kvantolab::SameBits;

} // namespace kvantolab::fuzz
