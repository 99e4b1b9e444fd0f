// Fuzz target: ParseNumber on any byte string.
//
// Checks, for every input:
//   - the position lies within 0 ... length + 1 and agrees with an independent reading of the
//     grammar (blanks, one sign, digits, optional point and digits, optional exponent part);
//     an overflow is reported only for a text that is one number;
//   - when the text is one number:
//     - a mantissa without a non-zero digit gives zero, with the sign typed;
//     - with at most 19 significant mantissa digits (leading zeros do not count: v stays 0
//       and exact through them) and |D| <= 27 (D = exponent - decimal places) the value is the
//       correctly rounded one: bit for bit what strtold gives in the C locale, the sign of zero
//       included (v and 10^|D| are exact, so one multiplication or division rounds correctly);
//     - otherwise the value is judged against the exact value, computed with MPFR at 192 bits,
//       allowing the rounding that the digit-by-digit accumulation and the powers of ten may
//       add: an overflow must be reported when the mantissa or the value lies clearly above the
//       largest extended real, and may be reported only when one of them comes within that
//       allowance of it; D >= 5120 gives infinity and D <= -5120 zero (a zero mantissa stays
//       zero); every other value lies within the allowance of the exact one.
//   Exponent parts of ten or more digits, and more than 128 decimal places together with an
//   exponent part, are not held to a value: there only the position, and the zero of a zero
//   mantissa, are checked.

#include "model/parse_number.h"

#include "fuzz_support.h"

#include <mpfr.h>

#include <cfloat>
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

// A few MPFR numbers at 192 bits for the judgement of one text.
class Exact {
public:
    Exact() {
        for (mpfr_t& x : v_)
            mpfr_init2(x, 192);
    }
    ~Exact() {
        for (mpfr_t& x : v_)
            mpfr_clear(x);
    }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;
    mpfr_ptr operator[](int i) { return v_[i]; }

private:
    mpfr_t v_[6];
};

// Sets bound to LDBL_MAX x (1 + factor x tolerance).
void LargestTimes(mpfr_ptr bound, long double tolerance, int factor) {
    mpfr_set_ld(bound, LDBL_MAX, MPFR_RNDN);
    mpfr_t scale;
    mpfr_init2(scale, 192);
    mpfr_set_ld(scale, tolerance, MPFR_RNDN);
    mpfr_mul_si(scale, scale, factor, MPFR_RNDN);
    mpfr_add_ui(scale, scale, 1, MPFR_RNDN);
    mpfr_mul(bound, bound, scale, MPFR_RNDN);
    mpfr_clear(scale);
}

void CheckNumberText(std::string_view text, const Reading& want, const ParseResult& got) {
    const auto described = [&] { return Describe(text, got); };
    std::size_t firstSignificant = want.digits.find_first_not_of('0');
    const std::string significant = firstSignificant == std::string::npos
                                        ? std::string()
                                        : want.digits.substr(firstSignificant);
    const long long d = want.exponent - want.decimalPlaces;

    if (significant.empty()) {
        FUZZ_CHECK(got.status == ParseStatus::Number && got.value == 0 &&
                       std::signbit(got.value) == want.negative,
                   "a zero mantissa must read as zero with the typed sign", described());
        return;
    }

    if (want.exponentDigits >= 10 || (want.hasExponent && want.decimalPlaces > 128))
        return; // the value is free here

    if (significant.size() <= 19 && d >= -27 && d <= 27) {
        const std::string copy(text);
        char* end = nullptr;
        const long double expected = std::strtold(copy.c_str(), &end);
        FUZZ_CHECK(end == copy.c_str() + copy.size(), "strtold does not read the whole text",
                   described());
        FUZZ_CHECK(got.status == ParseStatus::Number && SameBits(got.value, expected),
                   "the value is not the correctly rounded one (strtold)",
                   described() + "\n  strtold " + HexOf(expected));
        return;
    }

    // Relative allowances: two roundings per accumulated digit, and a few dozen more for the
    // powers of ten and the scaling.
    const long double unit = std::ldexp(1.0L, -62);
    const long double mantissaTolerance = static_cast<long double>(want.digits.size() + 2) * unit;
    const long double valueTolerance = mantissaTolerance + 64 * unit;

    Exact x;
    mpfr_ptr mantissa = x[0];
    mpfr_ptr upper = x[1];
    mpfr_ptr lower = x[2];
    mpfr_set_str(mantissa, significant.c_str(), 10, MPFR_RNDN);
    LargestTimes(upper, mantissaTolerance, 1);
    LargestTimes(lower, mantissaTolerance, -1);
    const bool mantissaAbove = mpfr_greater_p(mantissa, upper) != 0;
    const bool mantissaNear = !mantissaAbove && mpfr_greaterequal_p(mantissa, lower) != 0;

    const bool isOverflow = got.status == ParseStatus::Overflow;
    const long double infinity = want.negative ? -HUGE_VALL : HUGE_VALL;
    if (d >= 5120 || d <= -5120) {
        const long double limit = d >= 5120 ? infinity : (want.negative ? -0.0L : 0.0L);
        const bool isLimit = !isOverflow && SameBits(got.value, limit);
        if (mantissaAbove)
            FUZZ_CHECK(isOverflow, "a mantissa beyond the extended range must overflow",
                       described());
        else if (mantissaNear)
            FUZZ_CHECK(isOverflow || isLimit, "a huge |D| must give infinity or zero", described());
        else
            FUZZ_CHECK(isLimit, "a huge |D| must give infinity or zero", described());
        return;
    }

    mpfr_ptr value = x[3];
    mpfr_set_str(value, (significant + "e" + std::to_string(d)).c_str(), 10, MPFR_RNDN);
    LargestTimes(upper, valueTolerance, 1);
    LargestTimes(lower, valueTolerance, -1);
    const bool valueAbove = mpfr_greater_p(value, upper) != 0;
    const bool valueNear = !valueAbove && mpfr_greaterequal_p(value, lower) != 0;

    if (mantissaAbove || valueAbove) {
        FUZZ_CHECK(isOverflow, "a number beyond the extended range must overflow", described());
        return;
    }
    if (isOverflow) {
        FUZZ_CHECK(mantissaNear || valueNear, "an overflow for a number inside the extended range",
                   described());
        return;
    }
    FUZZ_CHECK(std::isfinite(got.value) && std::signbit(got.value) == want.negative,
               "a number inside the extended range must read as a finite value with its sign",
               described());
    // |got - exact| <= allowance x exact + two of the smallest subnormals.
    mpfr_ptr error = x[4];
    mpfr_ptr allowance = x[5];
    mpfr_set_ld(error, std::fabs(got.value), MPFR_RNDN);
    mpfr_sub(error, error, value, MPFR_RNDN);
    mpfr_abs(error, error, MPFR_RNDN);
    mpfr_mul_d(allowance, value, static_cast<double>(valueTolerance), MPFR_RNDU);
    mpfr_t slack;
    mpfr_init2(slack, 64);
    mpfr_set_ld(slack, 2 * LDBL_TRUE_MIN, MPFR_RNDN);
    mpfr_add(allowance, allowance, slack, MPFR_RNDU);
    mpfr_clear(slack);
    FUZZ_CHECK(mpfr_lessequal_p(error, allowance) != 0, "the value is too far from the exact one",
               described());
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
