// Fuzz target: ComputeSignals over every admissible parameter set.
//
// Input layout:
//   byte 0   bit 0: resolution by ApplyLevelCount instead of ApplyBitCount; bit 1: unipolar;
//            bit 2: polarity before resolution
//   byte 1   resolution item (% 12)
//   byte 2   time-range item (% 11)
//   then     Uo, Us, f, phi, U max in this order, each as a mode byte and its payload
//            (see ConsumeReal); Uo in [-10, 10], Us in [0.1, 10], f in [100, 4000] Hz,
//            phi in [-180, 180], U max in [0.1, 15], bounds included
//
// Checks: both resolution rules give the same model; dU, Umin and dUq fit the converter
// settings; M = SampleCount is 5 or 10 k; every sample is the signal limited to [Umin, Umax];
// every quantised value lies in [Umin, Umax] on the level grid, at most dUq from its sample;
// SampleError is Samples - Quantised; the overdrive state matches the curve and the samples;
// HoldIndex lies in 0 ... M and equals k M / 700 rounded down; CurveError uses it; every value
// and figure is finite, except SnDb, which is +infinity exactly when UqEff is 0; Ueff > 0.

#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/parse_number.h"
#include "model/signal_model.h"

#include "fuzz_support.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using kvantolab::Real;
using kvantolab::TSignalModel;
using kvantolab::fuzz::ByteReader;
using kvantolab::fuzz::HexOf;

// An admissible real in [lower, upper] from the input. The mode byte (% 8) chooses:
//   0 lower, 1 upper, 2 zero (negative zero with bit 7 set) when inside, else lower,
//   3 the neighbour of lower inside the range, 4 the neighbour of upper inside the range,
//   5 ten raw bytes, used when they encode a valid finite value inside the range, else lower,
//   6 a decimal text with three decimals, as the entry fields store it: signed 32-bit integer
//     from four bytes, divided by 1000 by reading "<integer>e-3", times `scale`, folded into
//     the range by taking it modulo the width of the range in thousandths,
//   7 lower + (upper - lower) x u / 2^64 with u from eight bytes, kept within the range.
Real ConsumeReal(ByteReader& in, Real lower, Real upper, Real scale) {
    const std::uint8_t mode = in.Byte();
    switch (mode % 8) {
    case 0:
        return lower;
    case 1:
        return upper;
    case 2:
        if (lower <= 0 && upper >= 0)
            return (mode & 0x80) != 0 ? -0.0L : 0.0L;
        return lower;
    case 3:
        return std::nextafterl(lower, upper);
    case 4:
        return std::nextafterl(upper, lower);
    case 5: {
        unsigned char bytes[sizeof(Real)] = {};
        in.Bytes(bytes, 10);
        Real value;
        std::memcpy(&value, bytes, sizeof value);
        const std::uint64_t significand = [&] {
            std::uint64_t s;
            std::memcpy(&s, bytes, 8);
            return s;
        }();
        const unsigned exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFFu;
        const bool integerBit = (significand >> 63) != 0;
        const bool valid = exponent == 0 ? !integerBit : integerBit;
        if (valid && std::isfinite(value) && value >= lower && value <= upper)
            return value;
        return lower;
    }
    case 6: {
        const auto raw = static_cast<std::int32_t>(in.Unsigned(4));
        // The range in thousandths of the typed unit.
        const long long low = std::llrint(lower / scale * 1000);
        const long long high = std::llrint(upper / scale * 1000);
        const long long thousandths =
            low +
            (static_cast<long long>(raw) % (high - low + 1) + (high - low + 1)) % (high - low + 1);
        const std::string text = std::to_string(thousandths) + "e-3";
        const kvantolab::ParseResult read = kvantolab::ParseNumber(text);
        const Real value = read.value * scale;
        if (value >= lower && value <= upper)
            return value;
        return lower;
    }
    default: {
        const std::uint64_t u = in.Unsigned(8);
        Real value = lower + (upper - lower) * std::ldexp(static_cast<Real>(u), -64);
        if (value > upper)
            value = upper;
        if (value < lower)
            value = lower;
        return value;
    }
    }
}

std::string Describe(const TSignalModel& m) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "Uo %.21Lg (%s)\nUs %.21Lg (%s)\nFreq %.21Lg (%s)\nPhi %.21Lg (%s)\n"
                  "Umax %.21Lg (%s)\nTmax %.21Lg, Nbit %d, Nmax %lld, %s",
                  m.Uo, HexOf(m.Uo).c_str(), m.Us, HexOf(m.Us).c_str(), m.Freq,
                  HexOf(m.Freq).c_str(), m.Phi, HexOf(m.Phi).c_str(), m.Umax, HexOf(m.Umax).c_str(),
                  m.Tmax, m.Nbit, static_cast<long long>(m.Nmax),
                  m.Bipolar ? "bipolar" : "unipolar");
    return text;
}

std::string At(const char* name, int index, Real value) {
    char text[96];
    std::snprintf(text, sizeof text, "\n%s[%d] = %.21Lg (%s)", name, index, value,
                  HexOf(value).c_str());
    return text;
}

bool Outside(const TSignalModel& m, Real value) {
    return value > m.Umax || value < m.Umin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const std::uint8_t flags = in.Byte();
    const std::size_t item = in.Byte() % kvantolab::kResolutions.size();
    const int timeItem = in.Byte() % kvantolab::kTimeRangeItemCount;
    const bool byLevels = (flags & 1) != 0;
    const bool bipolar = (flags & 2) == 0;
    const bool polarityFirst = (flags & 4) != 0;
    const kvantolab::Resolution resolution = kvantolab::kResolutions[item];

    TSignalModel m;
    kvantolab::SetModelDefaults(m);
    kvantolab::DeriveConverterValues(m);
    m.Uo = ConsumeReal(in, -10, 10, 1);
    m.Us = ConsumeReal(in, 0.1L, 10, 1);
    m.Freq = ConsumeReal(in, 100, 4000, 1000);
    m.Phi = ConsumeReal(in, -180, 180, 1);
    m.Umax = ConsumeReal(in, 0.1L, 15, 1);
    m.Tmax = kvantolab::TmaxOfTimeRangeItem(timeItem);
    if (polarityFirst)
        kvantolab::ApplyPolarity(m, bipolar);
    TSignalModel other = m;
    if (byLevels) {
        kvantolab::ApplyLevelCount(m, resolution.levels);
        kvantolab::ApplyBitCount(other, resolution.bits);
    } else {
        kvantolab::ApplyBitCount(m, resolution.bits);
        kvantolab::ApplyLevelCount(other, resolution.levels);
    }
    // Both rules write only Nbit and Nmax and derive dU, Umin and dUq: these must agree.
    FUZZ_CHECK(m.Nbit == other.Nbit && m.Nmax == other.Nmax &&
                   kvantolab::fuzz::SameBits(m.dU, other.dU) &&
                   kvantolab::fuzz::SameBits(m.Umin, other.Umin) &&
                   kvantolab::fuzz::SameBits(m.dUq, other.dUq),
               "the two resolution rules give different models", Describe(m));
    if (!polarityFirst)
        kvantolab::ApplyPolarity(m, bipolar);
    const auto params = [&] { return Describe(m); };
    FUZZ_CHECK(m.Nbit == resolution.bits && m.Nmax == resolution.levels - 1 && m.Bipolar == bipolar,
               "the resolution or the polarity was not taken over", params());

    kvantolab::DeriveConverterValues(m);
    kvantolab::ComputeSignals(m);

    // Converter values.
    FUZZ_CHECK(m.dU > 0 && std::isfinite(m.dU) && m.dUq == m.dU / 2, "dU or dUq is wrong",
               params());
    if (bipolar)
        FUZZ_CHECK(m.Umin == -m.Umax + m.dU, "the bipolar Umin is not dU - Umax", params());
    else
        FUZZ_CHECK(m.Umin == 0, "the unipolar Umin is not 0", params());
    FUZZ_CHECK(m.Umin < m.Umax, "the converter range is empty", params());

    // Counts and time step.
    const int M = m.SampleCount;
    FUZZ_CHECK(M == (timeItem == 0 ? 5 : 10 * timeItem), "SampleCount is not 5 or 10 k",
               params() + "\nM = " + std::to_string(M));
    FUZZ_CHECK(m.TimeStep == m.Tmax / 700 && m.SigMin == m.Uo - std::fabs(m.Us) &&
                   m.SigMax == m.Uo + std::fabs(m.Us),
               "TimeStep, SigMin or SigMax is wrong", params());

    // Curve and overdrive.
    bool overdriven = false;
    for (int k = 0; k <= kvantolab::kLastColumn; ++k) {
        FUZZ_CHECK(std::isfinite(m.Curve[k]), "a curve value is not finite",
                   params() + At("Curve", k, m.Curve[k]));
        overdriven = overdriven || Outside(m, m.Curve[k]);
    }

    // Samples, limiting and quantisation.
    const Real unit = std::ldexp(1.0L, -60);
    for (int i = 0; i <= M; ++i) {
        const Real t = static_cast<Real>(i) / 10000;
        const Real raw = m.Uo + m.Us * std::sin(kvantolab::Phase(m, t));
        overdriven = overdriven || Outside(m, raw);
        Real limited = raw;
        if (limited > m.Umax)
            limited = m.Umax;
        if (limited < m.Umin)
            limited = m.Umin;
        const Real s = m.Samples[i];
        const Real q = m.Quantised[i];
        const Real e = m.SampleError[i];
        const auto where = [&] {
            return std::string(params() + At("Samples", i, s) + At("Quantised", i, q) +
                               At("SampleError", i, e));
        };
        FUZZ_CHECK(std::isfinite(s) && std::isfinite(q) && std::isfinite(e),
                   "a sample value is not finite", where());
        FUZZ_CHECK(kvantolab::fuzz::SameBits(s, limited),
                   "a sample is not the signal limited to the range",
                   where() + At("limited", i, limited));
        FUZZ_CHECK(s >= m.Umin && s <= m.Umax, "a sample lies outside [Umin, Umax]", where());
        FUZZ_CHECK(q >= m.Umin && q <= m.Umax, "a quantised value lies outside [Umin, Umax]",
                   where());
        const Real steps = q / m.dU;
        const Real nearest = std::rint(steps);
        FUZZ_CHECK(q == m.Umin || q == m.Umax ||
                       std::fabs(steps - nearest) <= (std::fabs(nearest) + 1) * unit,
                   "a quantised value is off the level grid", where());
        FUZZ_CHECK(std::fabs(s - q) <=
                       m.dUq * (1 + 4 * unit) + (std::fabs(s) + std::fabs(q)) * unit,
                   "a quantised value lies more than dUq from its sample", where());
        FUZZ_CHECK(kvantolab::fuzz::SameBits(e, s - q), "SampleError is not Samples - Quantised",
                   where());
    }
    FUZZ_CHECK(m.Overdriven == overdriven, "the overdrive state does not match the signal",
               params() + "\nOverdriven " + std::to_string(m.Overdriven));

    // Hold index and signal error.
    for (int k = 0; k <= kvantolab::kLastColumn; ++k) {
        const int hold = kvantolab::HoldIndex(m, k);
        FUZZ_CHECK(hold >= 0 && hold <= M, "HoldIndex leaves 0 ... M",
                   params() + "\ncolumn " + std::to_string(k) + ", HoldIndex " +
                       std::to_string(hold));
        FUZZ_CHECK(
            hold == k * M / kvantolab::kLastColumn, "HoldIndex is not k M / 700 rounded down",
            params() + "\ncolumn " + std::to_string(k) + ", HoldIndex " + std::to_string(hold));
        FUZZ_CHECK(std::isfinite(m.CurveError[k]) &&
                       kvantolab::fuzz::SameBits(m.CurveError[k], m.Curve[k] - m.Quantised[hold]),
                   "CurveError is not Curve minus the held quantised sample",
                   params() + At("CurveError", k, m.CurveError[k]));
    }

    // Figures.
    const auto figures = [&] {
        return std::string(params() + "\nUqEff " + HexOf(m.UqEff) + ", Ueff " + HexOf(m.Ueff) +
                           ", SnDb " + HexOf(m.SnDb));
    };
    FUZZ_CHECK(std::isfinite(m.UqEff) && m.UqEff >= 0, "UqEff is not a finite non-negative value",
               figures());
    // Every error is at most dUq plus the rounding of one division and one multiplication.
    const Real largestError =
        m.dUq * (1 + 4 * unit) + 2 * std::fmax(std::fabs(m.Umax), std::fabs(m.Umin)) * unit;
    FUZZ_CHECK(m.UqEff <= largestError * std::sqrt(static_cast<Real>(M + 1) / M) * (1 + 64 * unit),
               "UqEff exceeds what errors of at most dUq allow", figures());
    FUZZ_CHECK(std::isfinite(m.Ueff) && m.Ueff > 0, "Ueff is not a finite positive value",
               figures());
    if (m.UqEff == 0)
        FUZZ_CHECK(std::isinf(m.SnDb) && m.SnDb > 0, "SnDb is not +infinity while UqEff is 0",
                   figures());
    else
        FUZZ_CHECK(std::isfinite(m.SnDb), "SnDb is not finite while UqEff is not 0", figures());
    return 0;
}
