#include "mpfr_reference.h"
#include "native_bits.h"

#include "model/extended/fast_paths.h"
#include "model/extended/wide_evaluations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

// The two evaluations behind Sin, Cos, Log and Log10 each against MPFR: the fast one, wherever it
// decides the rounding, and the 256-bit one, which decides where the fast one gives way.
namespace kvantolab::testing {
namespace {

struct Function {
    const char* name;
    int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    std::optional<SoftExtended> (*fast)(const extended::Unpacked&);
    SoftExtended (*wide)(const extended::Unpacked&);
};

const Function kSine{"sin", mpfr_sin,
                     [](const extended::Unpacked& u) {
                         return extended::FastSine(u.negative, u.significand, u.exponent);
                     },
                     extended::SineIn256Bits};
// The cosine: the sine of |x| one quarter turn on.
const Function kCosine{"cos", mpfr_cos,
                       [](const extended::Unpacked& u) {
                           return extended::FastSine(false, u.significand, u.exponent, 1);
                       },
                       [](const extended::Unpacked& u) {
                           extended::Unpacked magnitude = u;
                           magnitude.negative = false;
                           return extended::SineIn256Bits(magnitude, 1);
                       }};
const Function kLog{
    "log", mpfr_log, [](const extended::Unpacked& u) { return extended::FastLogarithm(u, false); },
    [](const extended::Unpacked& u) { return extended::LogarithmIn256Bits(u, false); }};
const Function kLog10{
    "log10", mpfr_log10,
    [](const extended::Unpacked& u) { return extended::FastLogarithm(u, true); },
    [](const extended::Unpacked& u) { return extended::LogarithmIn256Bits(u, true); }};

// Runs both evaluations of f over the operands and expects the correctly rounded value from
// each (from the fast one only where it decides); returns how often the fast one gave way.
template <typename Next> int ExpectBothCorrectlyRounded(const Function& f, int count, Next next) {
    int fallbacks = 0;
    int failures = 0;
    for (int i = 0; i < count / kOperandShare && failures < 10; ++i) {
        const SoftExtended x = next();
        const SoftExtended expected = Soft(Correctly(f.exact, Native(x)));
        const extended::Unpacked u = extended::Unpack(x);
        const std::optional<SoftExtended> fast = f.fast(u);
        const SoftExtended wide = f.wide(u);
        if (!fast)
            ++fallbacks;
        if ((fast && !SameBits(*fast, expected)) || !SameBits(wide, expected)) {
            ++failures;
            ADD_FAILURE() << f.name << '(' << Hex(x) << "): expected " << Hex(expected) << ", fast "
                          << (fast ? Hex(*fast) : "gave way") << ", 256-bit " << Hex(wide);
        }
    }
    return fallbacks;
}

// Finite arguments of every exponent whose sine needs a series (|x| >= 2^-33).
SoftExtended SineArgument(RandomOperands& random) {
    SoftExtended x = random.Any();
    while (IsNan(x) || IsInf(x) || Fabs(x) < SoftExtended(0x1p-33L))
        x = random.Any();
    return x;
}

// Finite positive arguments of every exponent.
SoftExtended LogarithmArgument(RandomOperands& random) {
    SoftExtended x = random.Any();
    while (IsNan(x) || IsInf(x) || x == 0)
        x = random.Any();
    return Fabs(x);
}

// A random real in [low, high).
SoftExtended Uniform(std::mt19937_64& engine, long double low, long double high) {
    std::uniform_real_distribution<long double> distribution(low, high);
    return Soft(distribution(engine));
}

// The exact values of random arguments lie far from a rounding boundary (some 2^-20 units of
// the last place at the closest), far beyond the fast evaluations' error bounds (some 2^-58
// units): the fast evaluation decides every one.
TEST(SoftExtendedEvaluations, BothAreCorrectlyRoundedOverTheWholeRange) {
    RandomOperands random(11);
    EXPECT_EQ(ExpectBothCorrectlyRounded(kSine, 50'000, [&] { return SineArgument(random); }), 0);
    // The cosines of small arguments with few significant bits lie next to the rounding
    // boundaries 1 - (2k + 1) 2^-65 (cos 2^-32 = 1 - 2^-65 + 2^-130/24), where the fast evaluation
    // rightly gives way: those are left to CosineOfSmallArguments.
    EXPECT_EQ(ExpectBothCorrectlyRounded(kCosine, 50'000,
                                         [&] {
                                             SoftExtended x = SineArgument(random);
                                             while (Fabs(x) < SoftExtended(0x1p-16L))
                                                 x = SineArgument(random);
                                             return x;
                                         }),
              0);
    for (const Function& f : {kLog, kLog10})
        EXPECT_EQ(ExpectBothCorrectlyRounded(f, 50'000, [&] { return LogarithmArgument(random); }),
                  0)
            << f.name;
}

TEST(SoftExtendedEvaluations, BothAreCorrectlyRoundedOverTheModelsArguments) {
    std::mt19937_64 engine(12);
    EXPECT_EQ(ExpectBothCorrectlyRounded(kSine, 50'000, [&] { return Uniform(engine, -30, 260); }),
              0);
    // The fade's cosines, over [0, pi].
    EXPECT_EQ(ExpectBothCorrectlyRounded(kCosine, 50'000,
                                         [&] { return Uniform(engine, 0x1p-33L, 3.2L); }),
              0);
    for (const Function& f : {kLog, kLog10})
        EXPECT_EQ(ExpectBothCorrectlyRounded(f, 50'000, [&] { return Uniform(engine, 1, 1e6L); }),
                  0)
            << f.name;
}

// Small arguments of the cosine: next to 2^-k with few significant bits the exact value lies
// next to a rounding boundary, and the 256-bit evaluation decides.
TEST(SoftExtendedEvaluations, CosineOfSmallArguments) {
    std::mt19937_64 engine(14);
    const int fallbacks = ExpectBothCorrectlyRounded(kCosine, 20'000, [&] {
        const int shift = 17 + static_cast<int>(engine() % 17);
        std::uint64_t m = engine() | SoftExtended::kIntegerBit;
        if (engine() % 2 == 0)
            m &= ~std::uint64_t{0} << (60 + engine() % 4);
        const auto sign = static_cast<std::uint16_t>((engine() & 1) << 15);
        return SoftExtended::FromBits(m, static_cast<std::uint16_t>(sign | (16383 - shift)));
    });
    EXPECT_GT(fallbacks, 0);
}

// Next to 1 the logarithms are tiny: the fast evaluation keeps their relative precision. (Among
// these arguments is 1 - 2^-63, whose ln lies next to a rounding boundary:
// boundary_cases_test.cpp.)
TEST(SoftExtendedEvaluations, LogarithmsNextToOne) {
    std::mt19937_64 engine(13);
    for (const Function& f : {kLog, kLog10}) {
        ExpectBothCorrectlyRounded(f, 50'000, [&] {
            const int shift = static_cast<int>(engine() % 64);
            const long double offset = std::ldexp(Native(Uniform(engine, -1, 1)), -shift);
            return Soft(1 + offset);
        });
    }
}

// Next to the multiples of pi/2 the reduced argument is tiny, and the fast evaluation keeps its
// relative precision down to 2^-126 quarter turns.
TEST(SoftExtendedEvaluations, SineAndCosineNextToMultiplesOfHalfPi) {
    mpfr_t multiple;
    mpfr_init2(multiple, 256);
    for (const Function& f : {kSine, kCosine}) {
        long k = 0;
        EXPECT_EQ(ExpectBothCorrectlyRounded(f, 30'000,
                                             [&] {
                                                 const long n = k / 3 + 1;
                                                 const int neighbour = static_cast<int>(k % 3) - 1;
                                                 ++k;
                                                 mpfr_const_pi(multiple, MPFR_RNDN);
                                                 mpfr_mul_si(multiple, multiple, n, MPFR_RNDN);
                                                 mpfr_div_2ui(multiple, multiple, 1, MPFR_RNDN);
                                                 long double x = mpfr_get_ld(multiple, MPFR_RNDN);
                                                 if (neighbour != 0)
                                                     x = std::nextafter(x, neighbour * 1e10L);
                                                 return Soft(x);
                                             }),
                  0)
            << f.name;
    }
    mpfr_clear(multiple);
}

} // namespace
} // namespace kvantolab::testing
