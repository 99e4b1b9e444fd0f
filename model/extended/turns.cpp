#include "turns.h"

#include "constants.h"
#include "rounding.h"

#include <array>

namespace kvantolab::extended {

std::uint64_t InverseTwoPiBits(int place) {
    if (place <= -63)
        return 0;
    if (place <= 0)
        return InverseTwoPiBits(1) >> (1 - place);
    const int index = (place - 1) / 64;
    const int offset = (place - 1) % 64;
    const auto word = [](int i) { return i < kInverseTwoPiWords ? kInverseTwoPi[i] : 0; };
    if (offset == 0)
        return word(index);
    return word(index) << offset | word(index + 1) >> (64 - offset);
}

void TurnsFraction(std::uint64_t significand, int exponent, int windowWords,
                   std::span<std::uint64_t> fraction) {
    constexpr int kMostWindowWords = 8;
    // Word i of the product has the weight 2^(64 (i - windowWords)): the words from
    // windowWords on are whole turns.
    std::array<std::uint64_t, kMostWindowWords + 1> product{};
    Wide carry = 0;
    for (int i = 0; i < windowWords; ++i) {
        // Word i of the window, least significant first.
        const std::uint64_t bits = InverseTwoPiBits(exponent + 1 + 64 * (windowWords - 1 - i));
        carry += Product(bits, significand);
        product[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    const int dropped = windowWords - static_cast<int>(fraction.size());
    for (std::size_t i = 0; i < fraction.size(); ++i)
        fraction[i] = product[i + static_cast<std::size_t>(dropped)];
}

} // namespace kvantolab::extended
