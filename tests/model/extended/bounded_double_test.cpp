#include "native_bits.h"

#include "model/extended/bounded_double.h"
#include "model/extended/fast_path_counts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

// The nearest integer of a few operations decided in double precision (BoundedDouble,
// DecidedNearest) against this machine's x87 unit: wherever it decides, the integer that the same
// operations in long double round to (llrintl); next to a rounding boundary it gives way.
namespace kvantolab::testing {
namespace {

using extended::BoundedDouble;
using extended::DecidedNearest;

BoundedDouble B(long double x) {
    return BoundedDouble::Of(Soft(x));
}

// The shapes of the diagram's mappings: the row of a voltage, the columns of a sample and of a
// step, the sample held at a column; each in double precision and on the x87 unit.
struct Shape {
    const char* name;
    std::optional<int> (*fast)(long double, long double, long double);
    long double (*native)(long double, long double, long double);
};

const Shape kShapes[] = {
    {"((v - a) / (b - a)) * 500",
     [](long double v, long double a, long double b) {
         return DecidedNearest(((B(v) - B(a)) / (B(b) - B(a))) * BoundedDouble(500));
     },
     [](long double v, long double a, long double b) { return ((v - a) / (b - a)) * 500; }},
    {"((i / a) / 10000) * 700",
     [](long double i, long double a, long double) {
         return DecidedNearest(
             ((BoundedDouble(static_cast<int>(i)) / B(a)) / BoundedDouble(10000)) *
             BoundedDouble(700));
     },
     [](long double i, long double a, long double) { return ((i / a) / 10000) * 700; }},
    {"((i * a) / b) * 700",
     [](long double i, long double a, long double b) {
         return DecidedNearest(((BoundedDouble(static_cast<int>(i)) * B(a)) / B(b)) *
                               BoundedDouble(700));
     },
     [](long double i, long double a, long double b) { return ((i * a) / b) * 700; }},
    {"(i * a) / b - 0.499",
     [](long double i, long double a, long double b) {
         return DecidedNearest((BoundedDouble(static_cast<int>(i)) * B(a)) / B(b) - B(0.499L));
     },
     [](long double i, long double a, long double b) { return (i * a) / b - 0.499L; }},
};

// Values as the model has them: a few decimal digits, a voltage, a time, a step.
long double ModelValue(std::mt19937_64& random, long double scale) {
    const long double digits = static_cast<long double>(random() % 20001) - 10000;
    const int place = static_cast<int>(random() % 6);
    return digits * scale / std::pow(10.0L, place);
}

// Where the fast path decides, the x87 unit's nearest integer; and it decides nearly always.
TEST(BoundedDouble, DecidesTheNearestIntegerOfTheX87Operations) {
    std::mt19937_64 random(20270104);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        int decided = 0;
        int considered = 0;
        const int count = 200000 / kOperandShare;
        for (int n = 0; n < count; ++n) {
            long double v = ModelValue(random, 1);
            long double a = ModelValue(random, 1e-3L);
            long double b = ModelValue(random, 1e-4L);
            if (shape.native == kShapes[0].native) {
                a = ModelValue(random, 1);
                b = a + std::fabs(ModelValue(random, 1)) + 1e-3L;
            } else {
                v = static_cast<long double>(random() % 1001);
                if (a == 0 || b == 0)
                    continue;
            }
            const long double exact = shape.native(v, a, b);
            if (!(std::fabs(exact) < 0x1p30L))
                continue;
            ++considered;
            if (const std::optional<int> fast = shape.fast(v, a, b)) {
                ++decided;
                ASSERT_EQ(*fast, llrintl(exact))
                    << static_cast<double>(v) << " " << static_cast<double>(a) << " "
                    << static_cast<double>(b);
            }
        }
        EXPECT_GT(decided, considered * 9 / 10);
    }
}

// Next to a rounding boundary the extended result cannot be told from the double one: the fast
// path gives way. Rows of ties (62.5, 187.5, -62.5) and of the extended reals an ulp or two
// either side of them, also where the double estimate of the tie rounds the other way.
TEST(BoundedDouble, GivesWayNextToARoundingBoundary) {
    struct Tie {
        long double v, a, b;
        long double result; // ((v - a) / (b - a)) * 500, exactly
    };
    const Tie ties[] = {{0.125L, 0, 1, 62.5L},
                        {0.375L, 0, 1, 187.5L},
                        {-0.75L, -1, 1, 62.5L},
                        {-0.125L, 0, 1, -62.5L},
                        {2.5L, 2, 6, 62.5L},
                        // Operands that double precision cuts: its estimate lies a little below
                        // the tie, whose even neighbour is above it.
                        {0.375L - 0x1p-60L, -0x1p-60L, 1 - 0x1p-60L, 187.5L}};
    for (const Tie& tie : ties) {
        SCOPED_TRACE(static_cast<double>(tie.v));
        ASSERT_EQ(kShapes[0].native(tie.v, tie.a, tie.b), tie.result);
        long double v = tie.v;
        for (int step = 0; step < 3; ++step, v = std::nextafter(v, 10.0L))
            EXPECT_EQ(kShapes[0].fast(v, tie.a, tie.b), std::nullopt);
        v = std::nextafter(tie.v, -10.0L);
        for (int step = 0; step < 2; ++step, v = std::nextafter(v, -10.0L))
            EXPECT_EQ(kShapes[0].fast(v, tie.a, tie.b), std::nullopt);
    }
    // Beside them, a whole pixel's fraction away, the fast path decides.
    EXPECT_EQ(kShapes[0].fast(0.126L, 0, 1), 63);
    EXPECT_EQ(kShapes[0].fast(0.124L, 0, 1), 62);
}

// What has no bound gives way: a zero or an unbounded divisor, an infinity, a NaN, a result
// outside +-2^30, a value outside 2^-500 ... 2^500; a zero is exact.
TEST(BoundedDouble, GivesWayWhereNothingIsBounded) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_EQ(kShapes[0].fast(1, 2, 2), std::nullopt);
    EXPECT_EQ(kShapes[0].fast(inf, 0, 1), std::nullopt);
    EXPECT_EQ(kShapes[0].fast(nan, 0, 1), std::nullopt);
    EXPECT_EQ(kShapes[0].fast(1e10L, 0, 1), std::nullopt);
    EXPECT_EQ(kShapes[0].fast(0x1p600L, 0, 1), std::nullopt);
    EXPECT_EQ(kShapes[0].fast(0x1p-600L, 0, 1), std::nullopt);
    EXPECT_EQ(kShapes[0].fast(0, 0, 1), 0);
    EXPECT_EQ(kShapes[0].fast(0, -1, 1), 250);
}

TEST(BoundedDouble, CountsItsDecisionsAndFallbacks) {
    extended::FastPathCount& count = extended::ThreadFastPathCounts().nearestInteger;
    count = {};
    EXPECT_EQ(kShapes[0].fast(0.126L, 0, 1), 63);
    EXPECT_EQ(kShapes[0].fast(0.125L, 0, 1), std::nullopt);
    EXPECT_EQ(count.evaluations, 2U);
    EXPECT_EQ(count.fallbacks, 1U);
}

} // namespace
} // namespace kvantolab::testing
