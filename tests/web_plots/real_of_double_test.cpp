// A double as the model's real: the very real an x87 unit loads from it, for every kind of
// double (normal, subnormal, zero, infinite, NaN, a signalling one made quiet), so that the
// plots read the station's doubles as the values they are.
#include "web/plots/real_of_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace kvantolab {
namespace {

double DoubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(RealOfDouble, IsTheRealTheX87UnitLoads) {
    using Limits = std::numeric_limits<double>;
    std::vector<double> cases{0.0,
                              -0.0,
                              1.0,
                              -1.5,
                              0.1,
                              -183.25,
                              Limits::min(),
                              Limits::max(),
                              -Limits::lowest(),
                              Limits::denorm_min(),
                              -Limits::denorm_min(),
                              Limits::min() / 3,
                              Limits::infinity(),
                              -Limits::infinity(),
                              Limits::quiet_NaN(),
                              -Limits::quiet_NaN(),
                              DoubleOfBits(0x7FF8'0000'0000'1234)}; // a payload
    std::mt19937_64 engine(20261216);
    // Bit patterns at random, and with the exponent of a NaN or a subnormal.
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = engine();
        cases.push_back(DoubleOfBits(bits));
        cases.push_back(DoubleOfBits(bits | 0x7FF0'0000'0000'0000ULL));
        cases.push_back(DoubleOfBits(bits & 0x800F'FFFF'FFFF'FFFFULL));
    }
    for (const std::uint64_t subnormal :
         {1ULL, 2ULL, 0x000F'FFFF'FFFF'FFFFULL, 0x0000'0001'0000'0000ULL})
        cases.push_back(DoubleOfBits(subnormal));
    for (const double value : cases) {
        const Real loaded = static_cast<long double>(value);
        EXPECT_TRUE(SameBits(web::RealOfDouble(value), loaded)) << value;
    }
}

} // namespace
} // namespace kvantolab
