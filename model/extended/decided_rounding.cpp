#include "decided_rounding.h"

namespace kvantolab::extended {

std::optional<SoftExtended> RoundedWhenDecided(bool negative, int exponent, Wide low, Wide high) {
    // Rounding to nearest is monotonic: when both ends round to the same real, so does every
    // real between them.
    const SoftExtended lowRounded = Round(negative, exponent, low, false);
    const SoftExtended highRounded = Round(negative, exponent, high, false);
    if (lowRounded.Significand() != highRounded.Significand() ||
        lowRounded.SignExponent() != highRounded.SignExponent())
        return std::nullopt;
    return lowRounded;
}

} // namespace kvantolab::extended
