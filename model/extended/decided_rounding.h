#pragma once

#include "rounding.h"

#include <optional>

// The rounding test of the fast evaluations: a value known to lie in an interval is rounded
// when the whole interval rounds to one extended real.
namespace kvantolab::extended {

// The extended real to which every real between low x 2^exponent and high x 2^exponent
// (inclusive) rounds, to nearest with ties to even, when they all round to the same one;
// nothing when the interval holds a rounding boundary. 0 < low <= high; negative gives the
// results of the negated interval.
std::optional<SoftExtended> RoundedWhenDecided(bool negative, int exponent, Wide low, Wide high);

} // namespace kvantolab::extended
