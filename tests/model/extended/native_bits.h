#pragma once

#include "model/extended/soft_extended.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

// The bridge between SoftExtended and this machine's x87 long double, and random operands for
// comparing the two bit for bit.
namespace kvantolab::testing {

static_assert(sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64,
              "the comparisons need an x87 long double");

// The sanitizer and debug builds compare a quarter of the random operands (they are there to
// find memory faults and undefined behaviour); the optimised build compares them all.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
inline constexpr int kOperandShare = 4;
#else
inline constexpr int kOperandShare = 1;
#endif

inline long double Native(SoftExtended x) {
    long double value = 0;
    const auto bytes = x.Bytes();
    std::memcpy(&value, bytes.data(), 10);
    return value;
}

inline SoftExtended Soft(long double x) {
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &x, 10);
    return SoftExtended::FromBytes(bytes);
}

inline std::string Hex(SoftExtended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.SignExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

inline bool SameBits(SoftExtended a, SoftExtended b) {
    return a.Bytes() == b.Bytes();
}

// A value with a random sign and significand (integer bit set, or clear for a subnormal) and an
// exponent anywhere in the range; now and then a zero, an infinity, a NaN or a value near the
// subnormal or overflow boundary.
class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t seed) : engine_(seed) {}

    SoftExtended Any() {
        const std::uint64_t choice = engine_() % 64;
        const auto sign = static_cast<std::uint16_t>((engine_() & 1) << 15);
        std::uint64_t m = engine_() | SoftExtended::kIntegerBit;
        if (choice == 0)
            return SoftExtended::FromBits(0, sign);
        if (choice == 1)
            return SoftExtended::FromBits(SoftExtended::kIntegerBit, sign | 0x7FFF);
        if (choice == 2)
            return SoftExtended::FromBits(m | (std::uint64_t{1} << 62), sign | 0x7FFF);
        if (choice < 6)
            return SoftExtended::FromBits(m >> (engine_() % 64), sign);
        int exponent = static_cast<int>(engine_() % 0x7FFE) + 1;
        if (choice < 12)
            exponent = static_cast<int>(engine_() % 80) + 1;
        else if (choice < 16)
            exponent = 0x7FFE - static_cast<int>(engine_() % 80);
        else if (choice < 40)
            exponent = 16383 + static_cast<int>(engine_() % 200) - 100;
        if (choice % 4 == 0) // few significant bits: exact results and ties
            m &= ~std::uint64_t{0} << (engine_() % 64);
        return SoftExtended::FromBits(m, static_cast<std::uint16_t>(sign | exponent));
    }

    // A value whose exponent lies within ±70 of that of x: cancellation and ties.
    SoftExtended Near(SoftExtended x) {
        const int spread = static_cast<int>(engine_() % 141) - 70;
        const int exponent = x.BiasedExponent() + spread;
        if (exponent < 1 || exponent > 0x7FFE)
            return Any();
        std::uint64_t m = engine_() | SoftExtended::kIntegerBit;
        if (engine_() % 4 == 0)
            m = x.Significand() ^ (engine_() >> (engine_() % 64));
        m |= SoftExtended::kIntegerBit;
        const auto sign = static_cast<std::uint16_t>((engine_() & 1) << 15);
        return SoftExtended::FromBits(m, static_cast<std::uint16_t>(sign | exponent));
    }

    std::mt19937_64& Engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

} // namespace kvantolab::testing
