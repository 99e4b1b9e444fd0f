#pragma once

#include "model/real.h"

#include <cstdint>
#include <vector>

namespace kvantolab::measure {

// What is added to each limited sample before it is rounded.
enum class DitherKind {
    None,        // nothing
    Rectangular, // uniform in [-dU/2, dU/2)
    Triangular,  // sum of two independent rectangular values: triangular over (-dU, dU)
};

// xorshift64* (Vigna 2016): state ^= state >> 12; state ^= state << 25; state ^= state >> 27;
// output state * 0x2545F4914F6CDD1D, all modulo 2^64. Written out here, with its own mapping
// to the interval below, so that every build of the program draws the same numbers.
class DitherGenerator {
public:
    explicit DitherGenerator(std::uint64_t seed);
    std::uint64_t NextBits();
    // The top 53 bits of the next output as k / 2^53 - 1/2, k = 0 ... 2^53 - 1: a value in
    // [-1/2, 1/2) that a double holds exactly.
    Real NextCentred();

private:
    std::uint64_t state_;
};

// The fixed seed of every dither sequence ("KVANTOLA" in ASCII).
inline constexpr std::uint64_t kDitherSeed = 0x4B56414E544F4C41ULL;

// The dither of samples 0 ... count - 1 in units of dU, from a generator started at the seed:
// empty for None; one centred value per sample for Rectangular; two per sample, added, for
// Triangular. A longer sequence begins with a shorter one.
std::vector<Real> UnitDither(DitherKind kind, std::int64_t count);

} // namespace kvantolab::measure
