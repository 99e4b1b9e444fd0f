#include "rounding.h"

namespace kvantolab {

using extended::Kind;
using extended::Wide;

namespace {

// floor(sqrt(n)) for n < 2^128, one result bit per step.
std::uint64_t IntegerSquareRoot(Wide n) {
    Wide root = 0;
    Wide bit = Wide{1} << 126;
    while (bit > n)
        bit >>= 2;
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return static_cast<std::uint64_t>(root);
}

} // namespace

SoftExtended Sqrt(const SoftExtended& x) {
    const extended::Unpacked u = extended::Unpack(x);
    if (u.kind == Kind::NaN)
        return u.nan;
    if (u.kind == Kind::Zero)
        return x;
    if (u.negative)
        return extended::kIndefinite;
    if (u.kind == Kind::Infinity)
        return x;
    // significand x 2^exponent = n x 2^(2h) with n of 127 or 128 bits, so its root has 64 bits.
    const int shift = 64 - (u.exponent & 1);
    const Wide n = Wide{u.significand} << shift;
    const int half = (u.exponent - shift) / 2;
    const std::uint64_t root = IntegerSquareRoot(n);
    const Wide remainder = n - Wide{root} * root;
    // sqrt(n) lies above root + 1/2 exactly when the remainder exceeds root (it is never equal
    // to root + 1/4, so there are no ties).
    const bool upperHalf = remainder > root;
    const Wide doubled = (Wide{root} << 1) | (upperHalf ? 1 : 0);
    return extended::Round(false, half - 1, doubled, upperHalf || remainder != 0);
}

} // namespace kvantolab
