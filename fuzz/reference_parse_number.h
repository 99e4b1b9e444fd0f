#pragma once

// An exact reference for the value that the number reader gives, written apart from the model
// and built on MPFR (used only by the fuzz targets and tests, never by the program).
//
// The rule it implements: the mantissa digits accumulate as v = v x 10 + d, each product and
// each sum rounded to the 64-bit significand (v is an integer throughout); v beyond the largest
// extended real is an overflow. For a decimal exponent D with -5120 < D < 5120 the value is then
// x = v x 10^D, computed here without rounding (or, for D < 0, to far more bits than the 64 of
// the result), and a reading is judged by its distance from x in units of the last place of
// the extended format at x, subnormals included.

#include <string_view>

namespace kvantolab::reference {

class ScaledNumber {
public:
    // digits: the mantissa digits in order, the point left out; d: the decimal exponent.
    ScaledNumber(std::string_view digits, long long d);
    ~ScaledNumber();
    ScaledNumber(const ScaledNumber&) = delete;
    ScaledNumber& operator=(const ScaledNumber&) = delete;

    // v leaves the extended range: the reading must fail with an overflow, whatever D is.
    bool MantissaOverflows() const { return mantissaOverflows_; }
    // v is zero (x is then zero too).
    bool MantissaIsZero() const;

    // For -5120 < D < 5120 and a finite v:
    // x is at least the largest finite extended real, so that infinity lies within one unit
    // in the last place of it: an overflow is allowed.
    bool OverflowAllowed() const;
    // x lies more than one unit in the last place above the largest finite extended real: an
    // overflow is required.
    bool OverflowRequired() const;
    // |got - x| in units of the last place of the extended format at x (the spacing of the
    // extended reals in the binade of x, 2^-16445 below the normal range); got finite.
    long double UlpsFrom(long double got) const;

private:
    struct Numbers;
    Numbers* numbers_;
    bool mantissaOverflows_ = false;
};

} // namespace kvantolab::reference
