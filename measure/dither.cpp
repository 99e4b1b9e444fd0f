/*
 * Generates repeatable dither: every UnitDither call starts a fresh generator at the same seed, so
 * equal arguments give equal sequences.
 */
#include "dither.h"

namespace kvantolab::measure {

// Shifts and xors keep a zero state at zero forever, hence the replacement seed.
DitherGenerator::DitherGenerator(std::uint64_t seed) : state_(seed == 0 ? kDitherSeed : seed) {}

std::uint64_t DitherGenerator::NextBits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
}

Real DitherGenerator::NextCentred() {
    constexpr Real kTwoToMinus53 = ExtendedConstant(0x1p-53L, 0x8000000000000000, 0x3FCA);
    constexpr Real kHalf = ExtendedConstant(0.5L, 0x8000000000000000, 0x3FFE);
    // Dropping 11 of 64 bits leaves k below 2^53: k = 0 gives -1/2, k = 2^52 gives 0.
    return static_cast<Real>(NextBits() >> 11) * kTwoToMinus53 - kHalf;
}

std::vector<Real> UnitDither(DitherKind kind, std::int64_t count) {
    std::vector<Real> dither;
    if (kind == DitherKind::None || count <= 0)
        return dither;
    dither.resize(static_cast<std::size_t>(count));
    DitherGenerator generator(kDitherSeed);
    for (Real& value : dither) {
        value = generator.NextCentred();
        if (kind == DitherKind::Triangular)
            value = value + generator.NextCentred();
    }
    return dither;
}

} // namespace kvantolab::measure
