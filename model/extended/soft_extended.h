#pragma once

#include <array>
#include <bit>
#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kvantolab {

// An x87 extended real made of integers alone: the 10 bytes of the x87 format (sign, 15-bit
// biased exponent, 64-bit significand with an explicit integer bit), and arithmetic that rounds
// every result once to 64 significant bits, to nearest with ties to even, with the x87 exponent
// range, gradual underflow and overflow to infinity. It gives the bits that an x87 unit gives, on
// machines that have none (WebAssembly's long double has 113 bits).
class SoftExtended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr SoftExtended() = default;

    // Integers convert exactly (every 64-bit integer fits in the significand).
    template <std::integral T>
    constexpr SoftExtended(T value) { // NOLINT: an integer is a real, as with long double
        if constexpr (std::is_signed_v<T>) {
            const bool negative = value < 0;
            const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value)
                                                     : static_cast<std::uint64_t>(value);
            *this = FromMagnitude(negative, magnitude);
        } else {
            *this = FromMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }

#if LDBL_MANT_DIG == 64
    // Where long double is the x87 format (the desktop), the two convert into each other bit
    // for bit, so that desktop code and tests can mix them.
    constexpr SoftExtended(long double value) // NOLINT: the same value
        : SoftExtended(std::bit_cast<SoftExtended>(value)) {}
    constexpr explicit operator long double() const {
        SoftExtended copy = *this;
        copy.padding_ = {};
        return std::bit_cast<long double>(copy);
    }
    constexpr explicit operator double() const {
        return static_cast<double>(static_cast<long double>(*this));
    }
#endif

    // The value whose bytes are the 64-bit significand (bytes 0 to 7, little-endian) and the
    // sign with the biased exponent (bytes 8 and 9), as an x87 unit stores it.
    static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t signExponent) {
        SoftExtended value;
        value.significand_ = significand;
        value.signExponent_ = signExponent;
        return value;
    }
    static SoftExtended FromBytes(const std::array<std::uint8_t, 10>& bytes);
    // The extended real of the double's value (exact, as an x87 load; a signalling NaN comes in
    // quieted).
    static SoftExtended FromDouble(double d);
    std::array<std::uint8_t, 10> Bytes() const;

    constexpr std::uint64_t Significand() const {
        return significand_;
    }
    constexpr std::uint16_t SignExponent() const {
        return signExponent_;
    }
    constexpr bool SignBit() const {
        return (signExponent_ & 0x8000) != 0;
    }
    constexpr int BiasedExponent() const {
        return signExponent_ & kExponentMask;
    }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend constexpr SoftExtended operator-(const SoftExtended& a) {
        return FromBits(a.significand_, static_cast<std::uint16_t>(a.signExponent_ ^ 0x8000));
    }
    SoftExtended& operator+=(const SoftExtended& b) {
        return *this = *this + b;
    }
    SoftExtended& operator-=(const SoftExtended& b) {
        return *this = *this - b;
    }
    SoftExtended& operator*=(const SoftExtended& b) {
        return *this = *this * b;
    }
    SoftExtended& operator/=(const SoftExtended& b) {
        return *this = *this / b;
    }

    // IEEE comparisons: a NaN is unordered with everything, +0 equals -0.
    friend std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b);
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }

private:
    static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
        const std::uint16_t sign = negative ? 0x8000 : 0;
        if (magnitude == 0)
            return FromBits(0, sign);
        const int shift = std::countl_zero(magnitude);
        return FromBits(magnitude << shift,
                        static_cast<std::uint16_t>(sign | (kBias + 63 - shift)));
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
#if LDBL_MANT_DIG == 64
    // The bytes that fill an x87 long double to its size (16 bytes on x86-64).
    std::array<std::uint8_t, sizeof(long double) - 10> padding_{};
#endif
};

bool IsNan(const SoftExtended& x);
bool IsInf(const SoftExtended& x);
inline bool SignBit(const SoftExtended& x) {
    return x.SignBit();
}
SoftExtended Fabs(const SoftExtended& x);

// The nearest integer, ties to even, as the x87 store-integer instruction gives it in the
// default rounding mode (llrint): a NaN, an infinity or a value outside the 64-bit range gives
// the integer indefinite, INT64_MIN.
std::int64_t RoundToInt64(const SoftExtended& x);

// Correctly rounded square root.
SoftExtended Sqrt(const SoftExtended& x);

// Sine, natural and decimal logarithm, evaluated first with some 120 bits and a proven error
// bound, which decides the rounding unless the exact value lies within some 2^-58 units of the
// last place of a rounding boundary; then with some 250 bits and rounded once: correctly rounded
// unless the exact value lies within 2^-180 of a rounding boundary.
SoftExtended Sin(const SoftExtended& x);
SoftExtended Log(const SoftExtended& x);
SoftExtended Log10(const SoftExtended& x);
// The cosine by the same evaluations, one quarter turn on: correctly rounded as the sine.
SoftExtended Cos(const SoftExtended& x);

// 10^x, evaluated as 2^(x log2 10) with some 240 bits and rounded once: correctly rounded unless
// the exact value lies within some 2^-170 units of the last place of a rounding boundary; the
// powers of ten that are extended reals (10^0 ... 10^27) come out exact. Overflow gives infinity,
// a result below half the smallest subnormal zero.
SoftExtended Pow10(const SoftExtended& x);

// The double nearest to x, ties to even, as an x87 store to double rounds it: a result in the
// subnormal range rounded once there, overflow to infinity, a NaN quieted with the top 51 bits of
// its payload.
double ToDouble(const SoftExtended& x);

// The text that glibc's printf("%.17Le") writes for an x87 long double: 18 significant digits,
// exactly rounded, ties to even ("1.23456789012345678e+03", "-0.00000000000000000e+00", "inf",
// "-nan").
std::string ScientificText17(const SoftExtended& x);

// The value of a decimal number text ([sign] digits [. digits] [e|E [sign] digits]) rounded
// once to the nearest extended real, ties to even, as glibc's strtold gives it on x87. The whole
// text must be such a number; otherwise the result is 0.
SoftExtended ParseDecimal(std::string_view text);

// All decimal digits of the integer part of |x| ("0" for |x| < 1), for a finite x.
std::string IntegerText(const SoftExtended& x);

} // namespace kvantolab

// The limits of the x87 format, as std::numeric_limits<long double> gives them on x86.
template <> class std::numeric_limits<kvantolab::SoftExtended> {
    using T = kvantolab::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr T min() noexcept { return T::FromBits(T::kIntegerBit, 1); }
    static constexpr T max() noexcept { return T::FromBits(~std::uint64_t{0}, 0x7FFE); }
    static constexpr T lowest() noexcept { return T::FromBits(~std::uint64_t{0}, 0xFFFE); }
    static constexpr T epsilon() noexcept { return T::FromBits(T::kIntegerBit, 16383 - 63); }
    static constexpr T infinity() noexcept { return T::FromBits(T::kIntegerBit, 0x7FFF); }
    static constexpr T quiet_NaN() noexcept { return T::FromBits(0xC000'0000'0000'0000, 0x7FFF); }
    static constexpr T denorm_min() noexcept { return T::FromBits(1, 0); }
};
