#pragma once

// Plain fields as bytes, for the results a worker hands over to the page's module: integers and
// flags in the machine's order, every real as the 10 bytes of its x87 value, texts and lists of
// reals with their length first.

#include "model/real.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace kvantolab::web {

inline constexpr std::size_t kRealBytes = 10;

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

} // namespace kvantolab::web
