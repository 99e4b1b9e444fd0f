// The products and quotients in 32-bit halves that WebAssembly takes (model/extended/
// wide_arithmetic.h), against the compiler's own 128-bit arithmetic.
#include "model/extended/wide_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace kvantolab::extended {
namespace {

// Words whose 32-bit halves are, at random, the values next to the edges of a digit (where
// the quotient's digit estimates need their corrections) or any value.
class Words {
public:
    explicit Words(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Half() {
        constexpr std::uint32_t kEdges[] = {
            0, 1, 2, 0x7fff'ffffU, 0x8000'0000U, 0x8000'0001U, 0xffff'fffeU, 0xffff'ffffU};
        const std::uint64_t pick = engine_() % 12;
        if (pick < std::size(kEdges))
            return kEdges[pick];
        return engine_() & 0xffff'ffffU;
    }
    std::uint64_t Any() { return Half() << 32 | Half(); }
    std::uint64_t Below(std::uint64_t limit) {
        const std::uint64_t word = Any();
        return word < limit ? word : word % limit;
    }

private:
    std::mt19937_64 engine_;
};

TEST(WideArithmetic, ProductOfHalvesIsTheExactProduct) {
    Words words(2027);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t a = words.Any(), b = words.Any();
        ASSERT_TRUE(ProductOfHalves(a, b) == Wide{a} * b) << a << " * " << b;
    }
    const std::uint64_t kMax = ~std::uint64_t{0};
    EXPECT_TRUE(ProductOfHalves(kMax, kMax) == Wide{kMax} * kMax);
}

TEST(WideArithmetic, DivisionInHalvesGivesTheExactQuotientAndRemainder) {
    Words words(2028);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t divisor = words.Any() | std::uint64_t{1} << 63;
        // The numerator's high word below the divisor, often right below it.
        const std::uint64_t high =
            i % 4 == 0 ? divisor - 1 - words.Half() % 3 : words.Below(divisor);
        const std::uint64_t low = words.Any();
        const Wide numerator = Wide{high} << 64 | low;
        const WordQuotient q = DivideInHalves(high, low, divisor);
        ASSERT_EQ(q.quotient, static_cast<std::uint64_t>(numerator / divisor))
            << high << ' ' << low << " / " << divisor;
        ASSERT_EQ(q.remainder, static_cast<std::uint64_t>(numerator % divisor))
            << high << ' ' << low << " / " << divisor;
    }
}

} // namespace
} // namespace kvantolab::extended
