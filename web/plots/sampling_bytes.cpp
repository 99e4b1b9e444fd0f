/*
 * Turns a sampling result into one flat run of bytes and back. Nothing in the bytes marks where a
 * field begins, so writer and reader must walk the same fields in the same order and widths; a
 * change to one needs the same change in the other and a new version number. The reader hands out
 * a result only once header, line count, line kinds and item indices have passed their checks.
 */
#include "web/plots/sampling_bytes.h"

#include "web/plots/byte_fields.h"

#include "model/admissible_values.h"

#include <cstring>

namespace kvantolab::web {

namespace {

constexpr char kMagic[4] = {'K', 'V', 'A', 'B'};
// The highest line kind the reader accepts; a kind added after Alias is refused until this
// constant follows it.
constexpr std::uint8_t kLastLineKind = static_cast<std::uint8_t>(measure::SpectrumLineKind::Alias);

// Writes no count in front, since the array's length is fixed: another kCurveCapacity is another
// layout.
void WriteCurve(Writer& out, const std::array<Real, kCurveCapacity>& curve) {
    for (const Real& value : curve)
        out.RealValue(value);
}

void ReadCurve(Reader& in, std::array<Real, kCurveCapacity>& curve) {
    for (Real& value : curve)
        in.RealValue(value);
}

} // namespace

std::vector<std::uint8_t> SamplingPlotBytes(const measure::SamplingResult& r) {
    Writer out;
    for (const char c : kMagic)
        out.Integer(c);
    out.Integer(kSamplingBytesVersion);
    out.RealValue(r.settings.freqHz);
    // The casts pin these fields to the layout's 32 bits, whatever integer type the settings use.
    out.Integer(static_cast<std::int32_t>(r.settings.rateItem));
    out.Integer(static_cast<std::int32_t>(r.settings.timeRangeItem));
    out.Flag(r.settings.antiAlias);
    out.Flag(r.settings.quantised);
    out.Integer(r.rateHz);
    out.Integer(static_cast<std::int32_t>(r.bits));
    const SamplingFigures& f = r.figures;
    out.Integer(f.k);
    out.RealValue(f.signedAliasHz);
    out.RealValue(f.aliasHz);
    out.Flag(f.theoremHolds);
    out.Flag(f.atHalfRate);
    out.RealValue(f.dataRateKbits);
    out.RealValue(f.dataPerMinuteKb);
    out.Flag(r.filtered);
    for (const Real* v : {&r.offset, &r.amplitude, &r.umin, &r.umax, &r.tmax})
        out.RealValue(*v);
    WriteCurve(out, r.signal);
    WriteCurve(out, r.reconstruction);
    out.Reals(r.sampleTimes);
    out.Reals(r.sampleValues);
    out.Integer(static_cast<std::uint32_t>(r.lines.size()));
    for (const measure::SpectrumLine& line : r.lines) {
        out.RealValue(line.hz);
        out.Integer(static_cast<std::uint8_t>(line.kind));
    }
    out.RealValue(r.gain);
    out.Flag(r.clipped);
    return std::move(out.Bytes());
}

std::optional<measure::SamplingResult> ReadSamplingPlotBytes(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    char magic[4] = {};
    for (char& c : magic)
        in.Integer(c);
    std::uint32_t version = 0;
    // Settled before any field is read, because bytes of another layout would still yield
    // plausible numbers.
    if (!in.Integer(version) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        version != kSamplingBytesVersion)
        return std::nullopt;
    measure::SamplingResult r;
    // Locals of the layout's exact width; they are copied into the result's own fields once read.
    std::int32_t rateItem = 0;
    std::int32_t timeRangeItem = 0;
    std::int32_t bits = 0;
    // From here the outcome of each read is not looked at; in.Complete() at the end must hold
    // before the result is returned.
    in.RealValue(r.settings.freqHz);
    in.Integer(rateItem);
    in.Integer(timeRangeItem);
    in.Flag(r.settings.antiAlias);
    in.Flag(r.settings.quantised);
    in.Integer(r.rateHz);
    in.Integer(bits);
    r.settings.rateItem = rateItem;
    r.settings.timeRangeItem = timeRangeItem;
    r.bits = bits;
    SamplingFigures& f = r.figures;
    in.Integer(f.k);
    in.RealValue(f.signedAliasHz);
    in.RealValue(f.aliasHz);
    in.Flag(f.theoremHolds);
    in.Flag(f.atHalfRate);
    in.RealValue(f.dataRateKbits);
    in.RealValue(f.dataPerMinuteKb);
    in.Flag(r.filtered);
    for (Real* v : {&r.offset, &r.amplitude, &r.umin, &r.umax, &r.tmax})
        in.RealValue(*v);
    ReadCurve(in, r.signal);
    ReadCurve(in, r.reconstruction);
    in.Reals(r.sampleTimes);
    in.Reals(r.sampleValues);
    std::uint32_t lines = 0;
    // A line takes a real and a kind byte, 11 bytes, so 1100 bytes can hold at most 100 lines. A
    // larger count is refused before resize would allocate memory for it.
    if (!in.Integer(lines) || lines > bytes.size() / (kRealBytes + 1))
        return std::nullopt;
    r.lines.resize(lines);
    for (measure::SpectrumLine& line : r.lines) {
        std::uint8_t kind = 0;
        in.RealValue(line.hz);
        // Checked while still a plain number, so that no value outside the enumeration is ever
        // cast to a line kind.
        if (!in.Integer(kind) || kind > kLastLineKind)
            return std::nullopt;
        line.kind = static_cast<measure::SpectrumLineKind>(kind);
    }
    in.RealValue(r.gain);
    in.Flag(r.clipped);
    // Both items must be valid choices of their lists. Times and values carry separate counts in
    // the bytes, so their equal length, one value for each time, has to be checked here.
    const bool items = rateItem >= 0 &&
                       static_cast<std::size_t>(rateItem) < kSamplingRates.size() &&
                       timeRangeItem >= 0 && timeRangeItem < kTimeRangeItemCount &&
                       r.sampleTimes.size() == r.sampleValues.size();
    if (!in.Complete() || !items)
        return std::nullopt;
    return r;
}

} // namespace kvantolab::web
