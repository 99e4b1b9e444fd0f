#include "parse_number.h"

#include <array>
#include <cmath>
#include <limits>

namespace kvantolab {

namespace {

constexpr int kInfiniteExponent = 5120;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 10^(2^j) for j = 0 ... 12, each the square of the one before: exact up to 10^16, within a
// few units of the last place beyond. 10^4096 is the largest power of this kind that is finite.
std::array<Real, 13> MakeBinaryPowersOfTen() {
    std::array<Real, 13> powers{};
    powers[0] = 10;
    for (std::size_t j = 1; j < powers.size(); ++j)
        powers[j] = powers[j - 1] * powers[j - 1];
    return powers;
}
const std::array<Real, 13> kBinaryPowersOfTen = MakeBinaryPowersOfTen();

// 10^n for 0 <= n < 5120. Up to 10^27 the power is built by exact multiplications (5^27 still
// fits in 64 bits), so one multiplication or division by it rounds correctly; beyond, the
// binary powers give a result within a few units of the last place, or infinity.
Real PowerOfTen(int n) {
    Real power = 1;
    if (n <= 27) {
        for (int i = 0; i < n; ++i)
            power *= 10;
        return power;
    }
    for (std::size_t j = 0; n != 0 && j < kBinaryPowersOfTen.size(); ++j, n >>= 1)
        if ((n & 1) != 0)
            power *= kBinaryPowersOfTen[j];
    if (n != 0)
        return std::numeric_limits<Real>::infinity();
    return power;
}

// v / 10^n for 0 < n < 5120 without letting the divisor overflow first.
Real DivideByPowerOfTen(Real v, int n) {
    constexpr int kStep = 4096;
    while (n > kStep) {
        v /= PowerOfTen(kStep);
        n -= kStep;
    }
    return v / PowerOfTen(n);
}

ParseResult Fail(std::size_t position) {
    return {ParseStatus::Number, 0, position};
}

} // namespace

ParseResult ParseNumber(std::string_view text) {
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length)
        return Fail(length + 1);

    constexpr Real kLargest = std::numeric_limits<Real>::max();
    Real v = 0;
    bool mantissaOverflow = false;
    long long decimalPlaces = 0;
    for (; i < length && IsDigit(text[i]); ++i) {
        v = v * 10 + (text[i] - '0');
        mantissaOverflow = mantissaOverflow || v > kLargest;
    }
    if (i < length && text[i] == '.') {
        for (++i; i < length && IsDigit(text[i]); ++i) {
            v = v * 10 + (text[i] - '0');
            mantissaOverflow = mantissaOverflow || v > kLargest;
            ++decimalPlaces;
        }
    }

    long long exponent = 0;
    if (i < length && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < length && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        if (i == length)
            return Fail(length + 1);
        if (!IsDigit(text[i]))
            return Fail(i + 1);
        for (; i < length && IsDigit(text[i]); ++i)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i < length)
        return Fail(i + 1);
    if (mantissaOverflow)
        return {ParseStatus::Overflow, 0, 0};

    const long long d = exponent - decimalPlaces;
    Real value;
    if (v == 0 || d <= -kInfiniteExponent)
        value = 0;
    else if (d >= kInfiniteExponent)
        value = std::numeric_limits<Real>::infinity();
    else if (d >= 0)
        value = v * PowerOfTen(static_cast<int>(d));
    else
        value = DivideByPowerOfTen(v, static_cast<int>(-d));
    if (std::isinf(value) && d < kInfiniteExponent)
        return {ParseStatus::Overflow, 0, 0};
    return {ParseStatus::Number, negative ? -value : value, 0};
}

} // namespace kvantolab
