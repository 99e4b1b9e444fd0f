#pragma once

#include "rounding.h"

#include <cstdint>
#include <string>
#include <vector>

// Unsigned integers of any length, for the exact decimal conversions of SoftExtended.
namespace kvantolab::extended {

class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(Wide value);

    bool IsZero() const { return words_.empty(); }
    int BitLength() const;

    void MultiplySmall(std::uint64_t factor);
    void AddSmall(std::uint64_t term);
    void ShiftLeft(int bits);
    // Divides by divisor (> 0) and returns the remainder.
    std::uint64_t DivideSmall(std::uint64_t divisor);
    // Shifts right and returns true when a nonzero bit fell off.
    bool ShiftRight(int bits);
    void MultiplyByPowerOfFive(int exponent);
    // Divides by 5^exponent and returns true when the remainder is not zero.
    bool DivideByPowerOfFive(int exponent);

    // The value when it fits in 128 bits.
    Wide Low128() const;

    // The value x 2^exponent (+ something below its last bit when sticky) rounded once.
    SoftExtended Round(bool negative, int exponent, bool sticky) const;

private:
    void Trim();
    std::vector<std::uint64_t> words_; // least significant first, no leading zero words
};

// The decimal digits of n, without leading zeros; empty for zero.
std::string DecimalText(BigInteger n);

} // namespace kvantolab::extended
