/*
 * Writes a measurement as one run of bytes and reads it back. Writer and Reader carry no field
 * names or tags, so the two functions must go through the same fields in the same order and
 * widths; a change to one needs the same change in the other. The reader checks the head and the
 * row count at once and leaves the remaining failures to one test at the end.
 */
#include "web/plots/measurement_bytes.h"

#include "web/plots/byte_fields.h"

#include <cstring>
#include <string>

namespace kvantolab::web {

namespace {

constexpr char kMagic[4] = {'K', 'V', 'M', 'S'};
// Bits, levels, two flags and seven reals: 4 + 8 + 2 + 70 = 84 bytes, which the reader uses to
// bound the row count.
constexpr std::size_t kRowBytes = 4 + 8 + 2 + 7 * kRealBytes;

} // namespace

std::vector<std::uint8_t> MeasurementBytes(const measure::Measurement& m) {
    Writer out;
    for (const char c : kMagic)
        out.Integer(c);
    out.Integer(kMeasurementBytesVersion);
    out.Integer(static_cast<std::uint32_t>(m.table.size()));
    for (const measure::SnRow& row : m.table) {
        // The casts fix the width in the bytes, whatever integer types the row itself uses.
        out.Integer(static_cast<std::int32_t>(row.bits));
        out.Integer(static_cast<std::int64_t>(row.levels));
        out.Flag(row.offered);
        out.Flag(row.overdriven);
        for (const Real* v : {&row.dU, &row.uqEff, &row.uniformUqEff, &row.snDb, &row.totalSnDb,
                              &row.theoryDb, &row.lineDb})
            out.RealValue(*v);
    }
    const measure::SeriesFigures& f = m.figures;
    for (const Real* v : {&f.uqEff, &f.snDb, &f.totalEff, &f.totalSnDb, &f.ueff})
        out.RealValue(*v);
    out.Flag(f.overdriven);
    out.RealValue(m.fullScale);
    out.RealValue(m.floorDb);
    out.Text(m.windowName);
    out.Reals(m.quantisedDb);
    out.Reals(m.errorDb);
    out.RealValue(m.sound.gain);
    out.RealValue(m.sound.appliedBoostDb);
    out.Flag(m.sound.clipped);
    return std::move(out.Bytes());
}

std::optional<measure::Measurement> ReadMeasurementBytes(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    char magic[4] = {};
    for (char& c : magic)
        in.Integer(c);
    std::uint32_t version = 0;
    std::uint32_t rows = 0;
    // The row count is bounded before the table is resized: 1000 bytes allow at most 1000 / 84 =
    // 11 rows, so a larger count ends here without the allocation.
    if (!in.Integer(version) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        version != kMeasurementBytesVersion || !in.Integer(rows) || rows > bytes.size() / kRowBytes)
        return std::nullopt;
    measure::Measurement m;
    m.table.resize(rows);
    for (measure::SnRow& row : m.table) {
        std::int32_t bits = 0;
        std::int64_t levels = 0;
        in.Integer(bits);
        in.Integer(levels);
        row.bits = bits;
        row.levels = levels;
        in.Flag(row.offered);
        in.Flag(row.overdriven);
        for (Real* v : {&row.dU, &row.uqEff, &row.uniformUqEff, &row.snDb, &row.totalSnDb,
                        &row.theoryDb, &row.lineDb})
            in.RealValue(*v);
    }
    measure::SeriesFigures& f = m.figures;
    for (Real* v : {&f.uqEff, &f.snDb, &f.totalEff, &f.totalSnDb, &f.ueff})
        in.RealValue(*v);
    in.Flag(f.overdriven);
    in.RealValue(m.fullScale);
    in.RealValue(m.floorDb);
    in.Text(m.windowName);
    in.Reals(m.quantisedDb);
    in.Reals(m.errorDb);
    in.RealValue(m.sound.gain);
    in.RealValue(m.sound.appliedBoostDb);
    in.Flag(m.sound.clipped);
    // The results of the reads above may be ignored because Reader remembers a failure: too few
    // bytes, a flag above 1 or bytes left over all show up here, and the partly filled measurement
    // is dropped.
    if (!in.Complete())
        return std::nullopt;
    return m;
}

} // namespace kvantolab::web
