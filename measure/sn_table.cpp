/*
 * Builds one table row per bit count by quantising the same unlimited series for each converter
 * and setting the measured figures beside the theoretical ones. The signal stays the model's
 * throughout; only the range changes from row to row.
 */
#include "sn_table.h"

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/real_math.h"

#include <algorithm>

namespace kvantolab::measure {

namespace {

bool Offered(int bits) {
    return std::any_of(kResolutions.begin(), kResolutions.end(),
                       [bits](const Resolution& r) { return r.bits == bits; });
}

} // namespace

// A fresh model takes over only Umax and the polarity, so the caller's own bit count stays
// untouched.
ConverterRange RangeWithBits(const TSignalModel& model, int bits) {
    TSignalModel converter;
    converter.Umax = model.Umax;
    converter.Bipolar = model.Bipolar;
    ApplyBitCount(converter, static_cast<std::uint8_t>(bits));
    return RangeOf(converter);
}

std::vector<SnRow> MakeSnTable(const TSignalModel& model, std::span<const Real> unlimited,
                               std::span<const Real> unitDither) {
    const Real sqrt12 = Sqrt(12);
    // 6.02 and 1.76 as the nearest extended reals (the quotients are rounded once).
    const Real slope = Real{602} / 100;
    const Real offset = Real{176} / 100;
    // One scratch serves all rows: the sample count is the same in each, so its buffers are reused
    // and overwritten.
    QuantisedSeries scratch;
    std::vector<SnRow> rows;
    rows.reserve(kTableLastBits - kTableFirstBits + 1);
    for (int bits = kTableFirstBits; bits <= kTableLastBits; ++bits) {
        const ConverterRange range = RangeWithBits(model, bits);
        // The figures need samples 0 ... 10000; a shorter series makes this throw.
        const SeriesFigures figures =
            FiguresOfSeries(model, range, unlimited, unitDither, kFigureSampleCount, scratch);
        SnRow row;
        row.bits = bits;
        row.levels = PowerOfTwo(bits);
        row.offered = Offered(bits);
        row.dU = range.dU;
        row.uqEff = figures.uqEff;
        row.uniformUqEff = range.dU / sqrt12;
        row.snDb = figures.snDb;
        row.totalSnDb = figures.totalSnDb;
        // This is 20 lg(U eff / uniformUqEff) with the signal's actual U eff, so it follows the
        // amplitude.
        row.theoryDb = 20 * Log10(figures.ueff * sqrt12 / range.dU);
        // The rule of thumb ignores the amplitude: 16 bits give 6.02 * 16 + 1.76 = 98.08 dB.
        row.lineDb = slope * bits + offset;
        row.overdriven = figures.overdriven;
        rows.push_back(row);
    }
    return rows;
}

} // namespace kvantolab::measure
