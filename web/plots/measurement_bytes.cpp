#include "web/plots/measurement_bytes.h"

#include <cstring>
#include <string>

namespace kvantolab::web {

namespace {

constexpr char kMagic[4] = {'K', 'V', 'M', 'S'};
constexpr std::size_t kRealBytes = 10;
constexpr std::size_t kRowBytes = 4 + 8 + 2 + 7 * kRealBytes;

class Writer {
public:
    template <typename T> void Integer(T value) {
        std::uint8_t bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
    }
    void Flag(bool value) { bytes_.push_back(value ? 1 : 0); }
    // The 10 bytes of the x87 format come first in both kinds of real (model/real.h, SameBits).
    void RealValue(const Real& value) {
        std::uint8_t bytes[kRealBytes];
        std::memcpy(bytes, &value, kRealBytes);
        bytes_.insert(bytes_.end(), bytes, bytes + kRealBytes);
    }
    void Reals(const std::vector<Real>& values) {
        Integer(static_cast<std::uint32_t>(values.size()));
        for (const Real& v : values)
            RealValue(v);
    }
    void Text(const std::string& text) {
        Integer(static_cast<std::uint32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads the fields one after the other; once the bytes run out, every later read fails too.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename T> bool Integer(T& value) {
        if (!Take(sizeof value))
            return false;
        std::memcpy(&value, bytes_.data() + at_ - sizeof value, sizeof value);
        return true;
    }
    bool Flag(bool& value) {
        std::uint8_t byte = 0;
        if (!Integer(byte) || byte > 1)
            return ok_ = false;
        value = byte == 1;
        return true;
    }
    bool RealValue(Real& value) {
        if (!Take(kRealBytes))
            return false;
        value = Real{};
        std::memcpy(&value, bytes_.data() + at_ - kRealBytes, kRealBytes);
        return true;
    }
    bool Reals(std::vector<Real>& values) {
        std::uint32_t count = 0;
        if (!Integer(count) || count > (bytes_.size() - at_) / kRealBytes)
            return ok_ = false;
        values.resize(count);
        for (Real& v : values)
            RealValue(v);
        return ok_;
    }
    bool Text(std::string& text) {
        std::uint32_t length = 0;
        if (!Integer(length) || !Take(length))
            return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_ - length), length);
        return true;
    }
    // Whether every read succeeded and every byte was read.
    bool Complete() const { return ok_ && at_ == bytes_.size(); }

private:
    bool Take(std::size_t count) {
        if (!ok_ || count > bytes_.size() - at_)
            return ok_ = false;
        at_ += count;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

} // namespace

std::vector<std::uint8_t> MeasurementBytes(const measure::Measurement& m) {
    Writer out;
    for (const char c : kMagic)
        out.Integer(c);
    out.Integer(kMeasurementBytesVersion);
    out.Integer(static_cast<std::uint32_t>(m.table.size()));
    for (const measure::SnRow& row : m.table) {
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
    if (!in.Complete())
        return std::nullopt;
    return m;
}

} // namespace kvantolab::web
