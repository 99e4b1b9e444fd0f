#pragma once

#include <mpfr.h>

// Correctly rounded 64-bit results from MPFR, as x87 long doubles.
namespace kvantolab::testing {

// f(x) rounded once to 64 bits, to nearest, ties to even (for results in the normal range).
inline long double Correctly(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), long double x) {
    mpfr_t argument;
    mpfr_t result;
    mpfr_init2(argument, 64);
    mpfr_init2(result, 64);
    mpfr_set_ld(argument, x, MPFR_RNDN);
    f(result, argument, MPFR_RNDN);
    const long double value = mpfr_get_ld(result, MPFR_RNDN);
    mpfr_clear(argument);
    mpfr_clear(result);
    return value;
}

} // namespace kvantolab::testing
