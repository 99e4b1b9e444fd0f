#include "sampling_figures.h"

#include "real_math.h"

namespace kvantolab {

namespace {

// The largest integer not above x, for 0 <= x < 2^62.
std::int64_t FloorOf(Real x) {
    std::int64_t integer = RoundToInt64(x);
    if (static_cast<Real>(integer) > x)
        --integer;
    return integer;
}

} // namespace

std::int64_t NearestRateMultiple(Real freqHz, std::int32_t rateHz) {
    // f = whole + rest with 0 <= rest < 1; whole = a f_abt + b with 0 <= b < f_abt. Then
    // f / f_abt = a + (b + rest) / f_abt, and the comparison of 2 (b + rest) with f_abt decides:
    // 2 rest against the integer f_abt - 2 b, both exact.
    const std::int64_t whole = FloorOf(freqHz);
    const Real rest = freqHz - static_cast<Real>(whole);
    const std::int64_t a = whole / rateHz;
    const std::int64_t b = whole % rateHz;
    const Real twiceRest = rest + rest;
    const Real room = static_cast<Real>(std::int64_t{rateHz} - 2 * b);
    if (twiceRest < room)
        return a;
    if (twiceRest > room)
        return a + 1;
    return a % 2 == 0 ? a : a + 1; // exactly half way: the even one
}

SamplingFigures MakeSamplingFigures(Real freqHz, std::int32_t rateHz, int bits) {
    SamplingFigures figures;
    figures.k = NearestRateMultiple(freqHz, rateHz);
    figures.signedAliasHz = freqHz - static_cast<Real>(figures.k * rateHz);
    figures.aliasHz = Fabs(figures.signedAliasHz);
    const Real rate = static_cast<Real>(rateHz);
    figures.theoremHolds = rate > freqHz + freqHz;
    figures.atHalfRate = figures.aliasHz + figures.aliasHz == rate;
    const std::int64_t bitsPerSecond = std::int64_t{rateHz} * bits;
    figures.dataRateKbits = static_cast<Real>(bitsPerSecond) / 1000;
    figures.dataPerMinuteKb = static_cast<Real>(bitsPerSecond * 60) / 8000;
    return figures;
}

} // namespace kvantolab
