// Fuzz target: ParseNumber on any byte string.
//
// Checks, for every input:
//   - the position lies within 0 ... length + 1 and agrees with an independent reading of the
//     grammar (blanks, one sign, digits, optional point and digits, optional exponent part);
//     an overflow is reported only for a text that is one number;
//   - when the text is one number (D = exponent - decimal places):
//     - a mantissa v beyond the largest extended real (digits accumulated as v x 10 + d, each
//       step rounded to 64 bits) gives an overflow, whatever D is;
//     - D >= 5120 gives infinity, a zero mantissa included; D <= -5120 and a zero mantissa give
//       zero; the sign is the one typed;
//     - with at most 19 significant mantissa digits (leading zeros do not count: v stays 0
//       and exact through them) and |D| <= 27 the value is the correctly rounded one: bit for
//       bit what strtold gives in the C locale (v and 10^|D| are exact, so one multiplication
//       or division rounds correctly);
//     - otherwise the value lies within one unit in the last place of the exact v x 10^D
//       (MPFR, reference_parse_number.h), subnormals included; an overflow is reported only
//       when v x 10^D is at least the largest extended real, and must be reported when it lies
//       more than one unit in the last place beyond it.
//   Exponent parts of ten or more digits, and more than 128 decimal places together with an
//   exponent part, are not held to a value: there only the position, and the zero or infinity
//   of a zero mantissa, are checked.

#include "model/parse_number.h"

#include "fuzz_support.h"
#include "reference_parse_number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using kvantolab::ParseResult;
using kvantolab::ParseStatus;
using kvantolab::fuzz::HexOf;
using kvantolab::fuzz::Printable;
using kvantolab::fuzz::SameBits;
using kvantolab::reference::ScaledNumber;

// The last bit of the result is free: one unit in the last place.
constexpr long double kAllowedUlps = 1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the grammar says about a text, read without ParseNumber.
struct Reading {
    std::size_t position = 0; // 0 when the whole text is one number
    bool negative = false;
    std::string digits; // every mantissa digit in order, the point left out
    long long decimalPlaces = 0;
    bool hasExponent = false;
    std::size_t exponentDigits = 0; // as written, leading zeros included
    long long exponent = 0;         // saturated at +-kExponentCap
};

constexpr long long kExponentCap = 1'000'000'000'000LL;

Reading Read(std::string_view text) {
    Reading r;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        r.negative = text[i] == '-';
        ++i;
    }
    if (i == n) {
        r.position = n + 1;
        return r;
    }
    for (; i < n && IsDigit(text[i]); ++i)
        r.digits.push_back(text[i]);
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            r.digits.push_back(text[i]);
            ++r.decimalPlaces;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        r.hasExponent = true;
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == n) {
            r.position = n + 1;
            return r;
        }
        if (!IsDigit(text[i])) {
            r.position = i + 1;
            return r;
        }
        for (; i < n && IsDigit(text[i]); ++i) {
            ++r.exponentDigits;
            if (r.exponent < kExponentCap)
                r.exponent = r.exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent)
            r.exponent = -r.exponent;
    }
    if (i < n)
        r.position = i + 1;
    return r;
}

std::string Describe(std::string_view text, const ParseResult& got) {
    char value[96];
    std::snprintf(value, sizeof value, "%.21Lg (bits %s)", got.value, HexOf(got.value).c_str());
    return "text \"" + Printable(text) + "\"\n  status " +
           (got.status == ParseStatus::Overflow ? std::string("Overflow") : "Number") +
           ", position " + std::to_string(got.position) + ", value " + value;
}

void CheckNumberText(std::string_view text, const Reading& want, const ParseResult& got) {
    const auto described = [&] { return Describe(text, got); };
    const std::size_t firstSignificant = want.digits.find_first_not_of('0');
    const std::string significant = firstSignificant == std::string::npos
                                        ? std::string()
                                        : want.digits.substr(firstSignificant);
    const long long d = want.exponent - want.decimalPlaces;
    const bool isOverflow = got.status == ParseStatus::Overflow;
    const bool signAsTyped = !isOverflow && std::signbit(got.value) == want.negative;

    if (want.exponentDigits >= 10 || (want.hasExponent && want.decimalPlaces > 128)) {
        // The value is free here; a zero mantissa still reads as zero or infinity.
        if (significant.empty())
            FUZZ_CHECK(signAsTyped && (got.value == 0 || std::isinf(got.value)),
                       "a zero mantissa must read as zero or infinity with the typed sign",
                       described());
        return;
    }

    const ScaledNumber exact(significant, d);
    if (exact.MantissaOverflows()) {
        FUZZ_CHECK(isOverflow, "a mantissa beyond the extended range must overflow", described());
        return;
    }
    if (d >= 5120) {
        FUZZ_CHECK(signAsTyped && std::isinf(got.value),
                   "a decimal exponent of 5120 or more must give infinity with the typed sign",
                   described());
        return;
    }
    if (d <= -5120 || significant.empty()) {
        FUZZ_CHECK(signAsTyped && got.value == 0,
                   "a zero mantissa or a decimal exponent of -5120 or less must give zero with "
                   "the typed sign",
                   described());
        return;
    }

    if (significant.size() <= 19 && d >= -27 && d <= 27) {
        const std::string copy(text);
        char* end = nullptr;
        const long double expected = std::strtold(copy.c_str(), &end);
        FUZZ_CHECK(end == copy.c_str() + copy.size(), "strtold does not read the whole text",
                   described());
        FUZZ_CHECK(!isOverflow && SameBits(got.value, expected),
                   "the value is not the correctly rounded one (strtold)",
                   described() + "\n  strtold " + HexOf(expected));
        return;
    }

    if (isOverflow) {
        FUZZ_CHECK(exact.OverflowAllowed(),
                   "an overflow for a value below the largest extended real", described());
        return;
    }
    FUZZ_CHECK(!exact.OverflowRequired(),
               "a value more than one unit in the last place beyond the largest extended real "
               "must overflow",
               described());
    FUZZ_CHECK(signAsTyped && std::isfinite(got.value),
               "a number inside the extended range must read as a finite value with its sign",
               described());
    const long double ulps = exact.UlpsFrom(std::fabs(got.value));
    FUZZ_CHECK(ulps <= kAllowedUlps, "the value is more than one unit in the last place off",
               described() + "\n  units in the last place " + std::to_string(ulps));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseResult got = kvantolab::ParseNumber(text);
    const auto described = [&] { return Describe(text, got); };
    FUZZ_CHECK(got.position <= size + 1, "the position lies beyond length + 1", described());
    FUZZ_CHECK(!std::isnan(got.value), "ParseNumber gave a NaN", described());

    const Reading want = Read(text);
    if (got.status == ParseStatus::Overflow) {
        FUZZ_CHECK(want.position == 0, "an overflow for a text that is not one number",
                   described());
    } else {
        FUZZ_CHECK(got.position == want.position, "the position differs from the grammar",
                   described() + "\n  expected position " + std::to_string(want.position));
    }
    if (want.position == 0)
        CheckNumberText(text, want, got);
    return 0;
}
