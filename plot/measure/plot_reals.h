#pragma once

// What the plots do with reals besides arithmetic, for either kind of the model's real (the x87
// long double of the desktop, SoftExtended in WebAssembly), made of what both offer:
// RoundToInt64 (ties to even), IsNan, IsInf and SignBit. They give what std::lround,
// std::floor, std::ceil and std::isfinite give for a long double, so that a plot has the same
// pixels in every edition.

#include "model/real.h"
#include "model/real_math.h"

#include <cstdint>

namespace kvantolab::measureplot {

template <typename R> bool IsFinite(const R& x) {
    return !IsNan(x) && !IsInf(x);
}

// The nearest integer, halves away from zero (std::lround's rule), for |x| below 2^62 (every
// value a plot rounds lies far inside). x minus its nearest integer is exact, so a half shows
// as exactly 1/2.
template <typename R> std::int64_t RoundHalfAway(const R& x) {
    const std::int64_t nearest = RoundToInt64(x); // a half goes to the even neighbour
    const R rest = x - R(nearest);
    if (rest + rest == R(1) && x > R(0))
        return nearest + 1;
    if (rest + rest == R(-1) && x < R(0))
        return nearest - 1;
    return nearest;
}

namespace detail {

// Floor and Ceil work for |x| below 2^62, where the nearest integer cannot overflow; beyond it,
// and for an infinity or a NaN, they give x itself (a real of 2^63 or more is an integer).
template <typename R> bool OutsideRounding(const R& x) {
    const R limit = R(std::int64_t{1} << 62);
    return !IsFinite(x) || x >= limit || x <= -limit;
}

// The integer as a real with the sign of x where it is zero (floor(-0.25) is -1, but
// ceil(-0.25) is -0).
template <typename R> R Signed(std::int64_t integer, const R& x) {
    return integer == 0 && SignBit(x) ? -R(0) : R(integer);
}

} // namespace detail

// The largest integer not above x (std::floor).
template <typename R> R Floor(const R& x) {
    if (detail::OutsideRounding(x))
        return x;
    std::int64_t integer = RoundToInt64(x);
    if (R(integer) > x)
        --integer;
    return detail::Signed(integer, x);
}

// The smallest integer not below x (std::ceil).
template <typename R> R Ceil(const R& x) {
    if (detail::OutsideRounding(x))
        return x;
    std::int64_t integer = RoundToInt64(x);
    if (R(integer) < x)
        ++integer;
    return detail::Signed(integer, x);
}

} // namespace kvantolab::measureplot
