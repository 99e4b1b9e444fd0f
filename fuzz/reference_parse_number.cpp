#include "reference_parse_number.h"

#include <mpfr.h>

#include <algorithm>
#include <cfloat>

namespace kvantolab::reference {

namespace {

constexpr mpfr_prec_t kSignificandBits = 64;
// Bits kept of a quotient v / 10^|D|: far more than the 64 of the result, so that its rounding
// error is negligible against a unit in the last place.
constexpr mpfr_prec_t kQuotientBits = 320;
// The extended format: the top binade starts at 2^16383, the smallest subnormal is 2^-16445.
constexpr long kTopExponent = 16384;
constexpr long kSmallestSubnormalExponent = -16445;

} // namespace

struct ScaledNumber::Numbers {
    mpfr_t v;
    mpfr_t x;
};

ScaledNumber::ScaledNumber(std::string_view digits, long long d) : numbers_(new Numbers) {
    mpfr_init2(numbers_->v, kSignificandBits);
    mpfr_set_ui(numbers_->v, 0, MPFR_RNDN);
    for (const char c : digits) {
        mpfr_mul_ui(numbers_->v, numbers_->v, 10, MPFR_RNDN);
        mpfr_add_ui(numbers_->v, numbers_->v, static_cast<unsigned long>(c - '0'), MPFR_RNDN);
        // v only grows, so once it is beyond the range it stays there.
        if (mpfr_cmp_ld(numbers_->v, LDBL_MAX) > 0) {
            mantissaOverflows_ = true;
            break;
        }
    }

    if (mantissaOverflows_ || d <= -5120 || d >= 5120) {
        mpfr_init2(numbers_->x, kSignificandBits);
        mpfr_set_nan(numbers_->x);
        return;
    }
    // 10^D = 5^D x 2^D: with D >= 0 the power and the product are exact at 64 bits plus
    // ceil(D log2 5) < 2.33 D bits.
    const bool exact = d >= 0;
    const mpfr_prec_t bits =
        exact ? kSignificandBits + 8 + static_cast<mpfr_prec_t>(d) * 233 / 100 : kQuotientBits;
    mpfr_init2(numbers_->x, bits);
    mpfr_t power;
    mpfr_init2(power, exact ? bits : kQuotientBits + 64);
    mpfr_ui_pow_ui(power, 10, static_cast<unsigned long>(exact ? d : -d), MPFR_RNDN);
    if (exact)
        mpfr_mul(numbers_->x, numbers_->v, power, MPFR_RNDN);
    else
        mpfr_div(numbers_->x, numbers_->v, power, MPFR_RNDN);
    mpfr_clear(power);
}

ScaledNumber::~ScaledNumber() {
    mpfr_clear(numbers_->v);
    mpfr_clear(numbers_->x);
    delete numbers_;
}

bool ScaledNumber::MantissaIsZero() const {
    return mpfr_zero_p(numbers_->v) != 0;
}

bool ScaledNumber::OverflowAllowed() const {
    return mpfr_cmp_ld(numbers_->x, LDBL_MAX) >= 0;
}

bool ScaledNumber::OverflowRequired() const {
    // LDBL_MAX plus one unit in the last place of the top binade is 2^16384.
    return mpfr_cmp_ui_2exp(numbers_->x, 1, kTopExponent) > 0;
}

long double ScaledNumber::UlpsFrom(long double got) const {
    long ulpExponent = kSmallestSubnormalExponent;
    if (mpfr_zero_p(numbers_->x) == 0)
        ulpExponent = std::clamp<long>(mpfr_get_exp(numbers_->x) - kSignificandBits,
                                       kSmallestSubnormalExponent, kTopExponent - 64);
    mpfr_t distance;
    mpfr_init2(distance, mpfr_get_prec(numbers_->x) + 128);
    mpfr_set_ld(distance, got, MPFR_RNDN);
    mpfr_sub(distance, distance, numbers_->x, MPFR_RNDN);
    mpfr_abs(distance, distance, MPFR_RNDN);
    mpfr_mul_2si(distance, distance, -ulpExponent, MPFR_RNDN);
    const long double ulps = mpfr_get_ld(distance, MPFR_RNDU);
    mpfr_clear(distance);
    return ulps;
}

} // namespace kvantolab::reference
