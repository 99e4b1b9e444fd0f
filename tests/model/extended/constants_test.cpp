/*
 * Recomputes constants built from pi, ln 2 and ln 10 with MPFR at 20000 bits and compares them,
 * word for word, with the stored tables. Each value passes through FractionWords, which drops its
 * integer part and cuts the fraction into 64-bit words, so a table's integer part is not checked
 * here.
 */
#include "model/extended/constants.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <vector>

namespace kvantolab::testing {
namespace {

// The first `words` 64-bit words of the binary fraction of value (truncated), most significant
// first.
std::vector<std::uint64_t> FractionWords(mpfr_srcptr value, int words) {
    mpfr_t scaled;
    // The 256 bits beyond the requested words keep the rounding of mpfr_frac far below the last
    // word.
    mpfr_init2(scaled, 64 * words + 256);
    mpfr_frac(scaled, value, MPFR_RNDN);
    mpfr_mul_2si(scaled, scaled, 64 * words, MPFR_RNDN);
    mpz_t integer;
    mpz_init(integer);
    // Rounding toward zero matches truncated tables; rounding to nearest could carry into the last
    // word.
    mpfr_get_z(integer, scaled, MPFR_RNDZ);
    std::vector<std::uint64_t> result(static_cast<std::size_t>(words));
    for (int i = 0; i < words; ++i) {
        mpz_t word;
        mpz_init(word);
        // With words = 3, the shifts are 128, 64 and 0 bits, and the remainder below keeps the low
        // 64.
        mpz_tdiv_q_2exp(word, integer, static_cast<mp_bitcnt_t>(64 * (words - 1 - i)));
        mpz_fdiv_r_2exp(word, word, 64);
        result[static_cast<std::size_t>(i)] = mpz_get_ui(word);
        mpz_clear(word);
    }
    mpz_clear(integer);
    mpfr_clear(scaled);
    return result;
}

template <std::size_t N>
std::vector<std::uint64_t> AsVector(const std::array<std::uint64_t, N>& words) {
    return {words.begin(), words.end()};
}

TEST(SoftExtendedConstants, EqualTheDigitsThatMpfrComputes) {
    mpfr_t pi;
    mpfr_t value;
    mpfr_init2(pi, 20000);
    mpfr_init2(value, 20000);
    mpfr_const_pi(pi, MPFR_RNDN);

    mpfr_mul_2si(value, pi, 1, MPFR_RNDN);
    mpfr_ui_div(value, 1, value, MPFR_RNDN);
    EXPECT_EQ(AsVector(extended::kInverseTwoPi),
              FractionWords(value, extended::kInverseTwoPiWords));

    // pi/2 = 1.5707..., so only .5707... is compared.
    mpfr_div_2si(value, pi, 1, MPFR_RNDN);
    EXPECT_EQ(AsVector(extended::kHalfPiFraction), FractionWords(value, extended::kFractionWords));

    mpfr_const_log2(value, MPFR_RNDN);
    EXPECT_EQ(AsVector(extended::kLogTwo), FractionWords(value, extended::kFractionWords));

    mpfr_set_ui(value, 10, MPFR_RNDN);
    mpfr_log(value, value, MPFR_RNDN);
    mpfr_ui_div(value, 1, value, MPFR_RNDN);
    EXPECT_EQ(AsVector(extended::kInverseLogTen), FractionWords(value, extended::kFractionWords));

    // log2(10) = 3.3219..., of which the 3 is dropped.
    mpfr_set_ui(value, 10, MPFR_RNDN);
    mpfr_log2(value, value, MPFR_RNDN);
    EXPECT_EQ(AsVector(extended::kBinaryLogTen), FractionWords(value, extended::kFractionWords));

    mpfr_clear(pi);
    mpfr_clear(value);
}

} // namespace
} // namespace kvantolab::testing
