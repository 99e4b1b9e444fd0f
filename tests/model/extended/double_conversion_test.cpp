#include "native_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// ToDouble and FromDouble against this machine's x87 unit: the conversions of a store to double
// and of a load from double, bit for bit.
namespace kvantolab::testing {
namespace {

std::uint64_t BitsOf(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Extended reals of every exponent (those near the double's subnormal and overflow boundaries
// among them), rounded to double.
TEST(SoftExtendedDoubleConversion, ToDoubleRoundsAsTheX87Store) {
    RandomOperands random(21);
    std::mt19937_64& engine = random.Engine();
    int failures = 0;
    for (int i = 0; i < 400'000 && failures < 10; ++i) {
        SoftExtended x = random.Any();
        if (i % 2 == 1) {
            // Around the double's range: exponents within 70 of -1074, -1022 and 1024.
            const int centres[] = {-1074, -1022, 1024, 0};
            const int exponent = centres[engine() % 4] + static_cast<int>(engine() % 141) - 70;
            std::uint64_t m = engine() | SoftExtended::kIntegerBit;
            if (engine() % 3 == 0) // ties and near-ties of the rounding to 53 bits or fewer
                m = (m & ~std::uint64_t{0} << (engine() % 64)) | std::uint64_t{1}
                                                                     << (engine() % 64);
            m |= SoftExtended::kIntegerBit;
            const auto sign = static_cast<std::uint16_t>((engine() & 1) << 15);
            x = SoftExtended::FromBits(m, static_cast<std::uint16_t>(sign | (16383 + exponent)));
        }
        const std::uint64_t expected = BitsOf(static_cast<double>(Native(x)));
        const std::uint64_t actual = BitsOf(ToDouble(x));
        if (expected != actual) {
            ++failures;
            ADD_FAILURE() << Hex(x) << ": expected " << std::hex << expected << ", got " << actual;
        }
    }
}

// Doubles of every kind: normal, subnormal, zero, infinite, quiet and signalling NaNs.
TEST(SoftExtendedDoubleConversion, FromDoubleIsExactAsTheX87Load) {
    std::mt19937_64 engine(22);
    int failures = 0;
    for (int i = 0; i < 400'000 && failures < 10; ++i) {
        std::uint64_t bits = engine();
        switch (engine() % 8) {
        case 0: // subnormal or zero
            bits &= ~(std::uint64_t{0x7FF} << 52);
            if (engine() % 8 == 0)
                bits &= std::uint64_t{1} << 63;
            break;
        case 1: // infinity or NaN
            bits |= std::uint64_t{0x7FF} << 52;
            if (engine() % 4 == 0)
                bits &= ~((std::uint64_t{1} << 52) - 1) | (engine() % 2);
            break;
        default:
            break;
        }
        const double d = DoubleOf(bits);
        const SoftExtended expected = Soft(static_cast<long double>(d));
        const SoftExtended actual = SoftExtended::FromDouble(d);
        if (!SameBits(expected, actual)) {
            ++failures;
            ADD_FAILURE() << std::hex << bits << ": expected " << Hex(expected) << ", got "
                          << Hex(actual);
        }
    }
}

// Every double comes back from its extended real unchanged.
TEST(SoftExtendedDoubleConversion, RoundTrip) {
    const double kValues[] = {0.0,   -0.0,   1.0,     -1.0,     0.1,       1e-310,
                              1e308, 5e-324, -5e-324, HUGE_VAL, -HUGE_VAL, 2.2250738585072014e-308};
    for (const double d : kValues)
        EXPECT_EQ(BitsOf(ToDouble(SoftExtended::FromDouble(d))), BitsOf(d)) << d;
}

} // namespace
} // namespace kvantolab::testing
