#pragma once

#include <cstdint>
#include <iosfwd>

namespace kvantolab::web {

// Writes the input lines of the differential test: the edge cases, `count` random admissible
// parameter sets and `count` random typed texts, from the seed.
void WriteCases(std::ostream& out, int count, std::uint64_t seed);

} // namespace kvantolab::web
