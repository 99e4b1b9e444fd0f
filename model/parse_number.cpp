#include "parse_number.h"

#include "real_math.h"

#include <array>
#include <charconv>
#include <limits>

namespace kvantolab {

namespace {

constexpr int kInfiniteExponent = 5120;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// v x 10^d rounded once to the nearest extended real, ties to even, for an integer v > 0 and
// |d| < 5120; infinity when that is beyond the largest finite real, 0 or a subnormal below the
// normal range. v is written out with all its decimal digits (an extended real that is an integer
// has a finite decimal expansion of at most 4933 digits) and read back together with the exponent
// by strtold, which rounds the exact decimal value correctly. The text holds no decimal point, so
// the locale plays no part.
Real ScaleByPowerOfTen(Real v, int d) {
    // 4933 digits, "e", a sign and four exponent digits, and the terminating null.
    std::array<char, 4945> text{};
    char* const last = text.data() + text.size() - 1;
    char* end = WriteIntegerDigits(v, text.data(), last);
    *end++ = 'e';
    end = std::to_chars(end, last, d).ptr;
    *end = '\0';
    return ParseDecimal(text.data());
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
    Real value = 0;
    if (d >= kInfiniteExponent)
        value = std::numeric_limits<Real>::infinity();
    else if (d > -kInfiniteExponent && v != 0)
        value = ScaleByPowerOfTen(v, static_cast<int>(d));
    if (IsInf(value) && d < kInfiniteExponent)
        return {ParseStatus::Overflow, 0, 0};
    return {ParseStatus::Number, negative ? -value : value, 0};
}

} // namespace kvantolab
