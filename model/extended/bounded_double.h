#pragma once

#include "soft_extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

// A value formed from extended reals by a few operations, evaluated in double precision with a
// proven bound on its distance from the extended real that the same operations give: where the
// bound keeps every candidate away from a rounding boundary of the nearest integer, that integer
// is the one the extended evaluation rounds to, and the dear extended operations are skipped.
namespace kvantolab::extended {

class BoundedDouble {
public:
    // An integer, exact (|value| < 2^53).
    constexpr explicit BoundedDouble(int value) : value_(value), bound_(0) {}

    // x cut to 53 significant bits (|x - value| < 2^-52 |value| for a normal x); outside
    // 2^-500 ... 2^500 (where the bounds below neither overflow nor underflow), an infinity or
    // a NaN gives a value without a bound.
    static BoundedDouble Of(const SoftExtended& x) {
        const int biased = x.BiasedExponent();
        const std::uint64_t significand = x.Significand();
        if (biased == 0 && significand == 0)
            return {0.0, 0.0};
        const int exponent = biased - SoftExtended::kBias;
        if ((significand & SoftExtended::kIntegerBit) == 0 || exponent < -500 || exponent > 500)
            return Unbounded();
        const std::uint64_t bits = (x.SignBit() ? std::uint64_t{1} << 63 : 0) |
                                   (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                   ((significand >> 11) & ((std::uint64_t{1} << 52) - 1));
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return {value, std::fabs(value) * kCut};
    }

    double Value() const { return value_; }
    // |extended - Value()| <= Bound(); an infinity or a NaN where nothing is known.
    double Bound() const { return bound_; }

    // Each operation: the extended operation rounds once to 64 bits (2^-64 of its result), the
    // double one once to 53 bits (2^-53), and the operands' bounds carry over; each bound is
    // taken a little larger than the sum (kCut for 2^-53, kCarry on what carries over), which
    // covers the rounding of the bound's own evaluation.
    friend BoundedDouble operator+(const BoundedDouble& a, const BoundedDouble& b) {
        const double value = a.value_ + b.value_;
        return {value, (a.bound_ + b.bound_) * kCarry + std::fabs(value) * kCut};
    }
    friend BoundedDouble operator-(const BoundedDouble& a, const BoundedDouble& b) {
        const double value = a.value_ - b.value_;
        return {value, (a.bound_ + b.bound_) * kCarry + std::fabs(value) * kCut};
    }
    friend BoundedDouble operator*(const BoundedDouble& a, const BoundedDouble& b) {
        const double value = a.value_ * b.value_;
        const double carried =
            std::fabs(a.value_) * b.bound_ + std::fabs(b.value_) * a.bound_ + a.bound_ * b.bound_;
        return {value, carried * kCarry + std::fabs(value) * kCut};
    }
    // A divisor whose bound reaches half its size gives no bound.
    friend BoundedDouble operator/(const BoundedDouble& a, const BoundedDouble& b) {
        const double divisor = std::fabs(b.value_);
        if (!(divisor > 2 * b.bound_))
            return Unbounded();
        const double value = a.value_ / b.value_;
        const double carried = (a.bound_ * divisor + std::fabs(a.value_) * b.bound_) /
                               (divisor * (divisor - b.bound_));
        return {value, carried * kCarry + std::fabs(value) * kCut};
    }

private:
    // 2^-52: twice the rounding of a double, which also covers the cut of an operand and the
    // extended rounding (2^-64) beside it.
    static constexpr double kCut = 0x1p-52;
    static constexpr double kCarry = 1 + 0x1p-40;

    constexpr BoundedDouble(double value, double bound) : value_(value), bound_(bound) {}
    static BoundedDouble Unbounded() { return {0.0, std::numeric_limits<double>::infinity()}; }

    double value_;
    double bound_;
};

// The nearest integer (ties to even) of the extended real that `x` bounds, when every real
// within twice its bound has that nearest integer and it lies within +-2^30; nothing otherwise.
// Counted in ThreadFastPathCounts().nearestInteger.
std::optional<int> DecidedNearest(const BoundedDouble& x);

} // namespace kvantolab::extended
