/*
 * Holds unsigned integers of any length as 64-bit words and offers the few operations exact
 * decimal conversion needs. Trim keeps the top word nonzero, so an empty vector is the one form of
 * zero and BitLength can read the length off the last word. Divisions and right shifts round down
 * and report whether something was lost; callers collect these reports into the sticky flag that
 * Round passes on with the top 128 bits.
 */
#include "big_integer.h"

#include <bit>
#include <string>

namespace kvantolab::extended {

namespace {

// 5^27, the largest power of five below 2^64.
constexpr std::uint64_t kFivePower27 = 7450580596923828125ULL;
constexpr int kFiveChunk = 27;

// Callers pass exponents below 27, after taking out whole chunks, so the power fits in 64 bits.
std::uint64_t PowerOfFive(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 5;
    return power;
}

} // namespace

BigInteger::BigInteger(Wide value)
    : words_{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)} {
    Trim();
}

void BigInteger::Trim() {
    while (!words_.empty() && words_.back() == 0)
        words_.pop_back();
}

int BigInteger::BitLength() const {
    if (words_.empty())
        return 0;
    return 64 * static_cast<int>(words_.size()) - std::countl_zero(words_.back());
}

void BigInteger::MultiplySmall(std::uint64_t factor) {
    Wide carry = 0;
    for (std::uint64_t& word : words_) {
        // Cannot overflow: the largest product plus the largest carry is (2^64 - 1) x 2^64, below
        // 2^128.
        carry += Wide{word} * factor;
        word = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    if (carry != 0)
        words_.push_back(static_cast<std::uint64_t>(carry));
    Trim();
}

void BigInteger::AddSmall(std::uint64_t term) {
    for (std::uint64_t& word : words_) {
        word += term;
        // A wrapped sum is smaller than the term added; only then does a carry of 1 go on to the
        // next word. For zero the loop has no words and the term becomes the first.
        if (word >= term)
            return;
        term = 1;
    }
    if (term != 0)
        words_.push_back(term);
}

void BigInteger::ShiftLeft(int bits) {
    if (words_.empty() || bits <= 0)
        return;
    const int wordShift = bits / 64;
    const int bitShift = bits % 64;
    // Guarded because a shift by 64 - 0 = 64 bits would be undefined. Shifting by 70 moves the
    // bits by 6 here and then inserts one zero word below.
    if (bitShift != 0) {
        std::uint64_t carry = 0;
        for (std::uint64_t& word : words_) {
            const std::uint64_t next = word >> (64 - bitShift);
            word = word << bitShift | carry;
            carry = next;
        }
        if (carry != 0)
            words_.push_back(carry);
    }
    words_.insert(words_.begin(), static_cast<std::size_t>(wordShift), 0);
}

std::uint64_t BigInteger::DivideSmall(std::uint64_t divisor) {
    Wide remainder = 0;
    // Long division from the top word down. The remainder stays below the divisor, so each partial
    // quotient fits in one word.
    for (std::size_t i = words_.size(); i-- > 0;) {
        remainder = remainder << 64 | words_[i];
        words_[i] = static_cast<std::uint64_t>(remainder / divisor);
        remainder %= divisor;
    }
    Trim();
    return static_cast<std::uint64_t>(remainder);
}

bool BigInteger::ShiftRight(int bits) {
    if (bits <= 0)
        return false;
    const auto wordShift = static_cast<std::size_t>(bits / 64);
    const int bitShift = bits % 64;
    bool lost = false;
    for (std::size_t i = 0; i < wordShift && i < words_.size(); ++i)
        lost = lost || words_[i] != 0;
    if (wordShift >= words_.size()) {
        words_.clear();
        return lost;
    }
    words_.erase(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(wordShift));
    if (bitShift != 0) {
        // The low bits must be tested before the loop overwrites them.
        lost = lost || (words_[0] & ((std::uint64_t{1} << bitShift) - 1)) != 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const std::uint64_t high = i + 1 < words_.size() ? words_[i + 1] : 0;
            words_[i] = words_[i] >> bitShift | high << (64 - bitShift);
        }
    }
    Trim();
    return lost;
}

void BigInteger::MultiplyByPowerOfFive(int exponent) {
    for (; exponent >= kFiveChunk; exponent -= kFiveChunk)
        MultiplySmall(kFivePower27);
    MultiplySmall(PowerOfFive(exponent));
}

bool BigInteger::DivideByPowerOfFive(int exponent) {
    bool remainder = false;
    for (; exponent >= kFiveChunk; exponent -= kFiveChunk)
        remainder = DivideSmall(kFivePower27) != 0 || remainder;
    return DivideSmall(PowerOfFive(exponent)) != 0 || remainder;
}

Wide BigInteger::Low128() const {
    Wide value = 0;
    if (!words_.empty())
        value = words_[0];
    if (words_.size() > 1)
        value |= Wide{words_[1]} << 64;
    return value;
}

SoftExtended BigInteger::Round(bool negative, int exponent, bool sticky) const {
    if (words_.empty())
        return Zero(negative);
    BigInteger top = *this;
    // Keeps the top 128 bits; the exponent grows by the bits dropped, and their loss goes into
    // sticky.
    const int drop = BitLength() > 128 ? BitLength() - 128 : 0;
    sticky = top.ShiftRight(drop) || sticky;
    return extended::Round(negative, exponent + drop, top.Low128(), sticky);
}

std::string DecimalText(BigInteger n) {
    // Groups of 19 digits, least significant first.
    constexpr std::uint64_t kTenToThe19 = 10'000'000'000'000'000'000ULL;
    std::string text;
    while (!n.IsZero()) {
        const std::uint64_t group = n.DivideSmall(kTenToThe19);
        std::string part = std::to_string(group);
        // Inner zeros of a group must be kept: 10^19 + 5 splits into 5 and 1, and the 5 is padded
        // to 19 digits before the 1 goes in front.
        if (!n.IsZero())
            part.insert(part.begin(), 19 - part.size(), '0');
        text.insert(0, part);
    }
    return text;
}

} // namespace kvantolab::extended
