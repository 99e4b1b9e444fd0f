#include "mpfr_reference.h"
#include "native_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace kvantolab::testing {
namespace {

// The same function from three sources: the one under test, MPFR's, which Correctly calls, and
// glibc's.
struct Function {
    const char* name;
    SoftExtended (*soft)(const SoftExtended&);
    int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    long double (*glibc)(long double);
};

const Function kSine{"sin", Sin, mpfr_sin, sinl};
const Function kLog{"log", Log, mpfr_log, logl};
const Function kLog10{"log10", Log10, mpfr_log10, log10l};
const Function kCosine{"cos", Cos, mpfr_cos, cosl};
const Function kPow10{"exp10", Pow10, mpfr_exp10, exp10l};

// Runs f over the operands, expects the correctly rounded value for each, and prints how many
// of glibc's results differ from it.
template <typename Next>
void ExpectCorrectlyRounded(const Function& f, const char* range, int count, Next next) {
    int glibcDiffers = 0;
    int failures = 0;
    // Reduced before the loop so that the printed total and percentage use the same smaller count:
    // 200'000 becomes 50'000 when kOperandShare is 4.
    count /= kOperandShare;
    for (int i = 0; i < count && failures < 10; ++i) {
        const long double x = next();
        const SoftExtended expected = Soft(Correctly(f.exact, x));
        const SoftExtended actual = f.soft(Soft(x));
        if (!SameBits(expected, actual)) {
            ++failures;
            ADD_FAILURE() << f.name << '(' << Hex(Soft(x)) << "): expected " << Hex(expected)
                          << ", got " << Hex(actual);
        }
        if (!SameBits(expected, Soft(f.glibc(x))))
            ++glibcDiffers;
    }
    std::printf("%s over %s: %d of %d glibc results (%.2f %%) differ from the correctly rounded "
                "value\n",
                f.name, range, glibcDiffers, count, 100.0 * glibcDiffers / count);
}

TEST(SoftExtendedElementary, CosineIsCorrectlyRounded) {
    std::mt19937_64 engine(6);
    std::uniform_real_distribution<long double> fade(0.0L, 3.2L);
    ExpectCorrectlyRounded(kCosine, "[0, 3.2]", 100'000, [&] { return fade(engine); });
    std::uniform_real_distribution<long double> wide(-100.0L, 60000.0L);
    ExpectCorrectlyRounded(kCosine, "[-100, 60000]", 100'000, [&] { return wide(engine); });
    RandomOperands random(7);
    ExpectCorrectlyRounded(kCosine, "all exponents", 100'000, [&] {
        SoftExtended x = random.Any();
        while (IsNan(x) || IsInf(x))
            x = random.Any();
        return Native(x);
    });
}

// Where the cosine is tiny (next to odd multiples of pi/2) or next to 1 (next to multiples of pi).
TEST(SoftExtendedElementary, CosineIsCorrectlyRoundedNearMultiplesOfHalfPi) {
    mpfr_t multiple;
    mpfr_init2(multiple, 256);
    long k = 0;
    ExpectCorrectlyRounded(kCosine, "k pi/2, k < 40000, and neighbours", 120'000, [&] {
        const long n = k / 3;
        const int neighbour = static_cast<int>(k % 3) - 1;
        ++k;
        mpfr_const_pi(multiple, MPFR_RNDN);
        mpfr_mul_si(multiple, multiple, n, MPFR_RNDN);
        mpfr_div_2ui(multiple, multiple, 1, MPFR_RNDN);
        long double x = mpfr_get_ld(multiple, MPFR_RNDN);
        if (neighbour != 0)
            x = std::nextafter(x, neighbour * 1e10L);
        return x;
    });
    mpfr_clear(multiple);
}

TEST(SoftExtendedElementary, PowersOfTenAreCorrectlyRounded) {
    std::mt19937_64 engine(8);
    std::uniform_real_distribution<long double> gains(-3.0L, 3.0L);
    ExpectCorrectlyRounded(kPow10, "[-3, 3]", 100'000, [&] { return gains(engine); });
    // Down to the smallest normal result: MPFR's reference (rounded to 64 bits, then to the
    // subnormal's precision) would round twice below it.
    std::uniform_real_distribution<long double> whole(-4931.0L, 4940.0L);
    ExpectCorrectlyRounded(kPow10, "[-4931, 4940]", 100'000, [&] { return whole(engine); });
    RandomOperands random(9);
    ExpectCorrectlyRounded(kPow10, "all exponents below 2^13", 100'000, [&] {
        SoftExtended x = random.Any();
        while (IsNan(x) || IsInf(x) || Fabs(x) > SoftExtended(4900))
            x = random.Any();
        return Native(x);
    });
}

// 10^k for whole k: exact up to 10^27, the nearest extended real beyond and below 1 (down to the
// smallest normal result).
TEST(SoftExtendedElementary, WholePowersOfTen) {
    long double power = 1;
    for (int k = 0; k <= 27; ++k, power *= 10)
        EXPECT_TRUE(SameBits(Pow10(SoftExtended(k)), Soft(power))) << k;
    for (int k = -4931; k <= 4932; ++k) {
        const SoftExtended expected = Soft(Correctly(mpfr_exp10, static_cast<long double>(k)));
        EXPECT_TRUE(SameBits(Pow10(SoftExtended(k)), expected)) << k;
    }
}

TEST(SoftExtendedElementary, SineIsCorrectlyRoundedOverThePhaseRange) {
    std::mt19937_64 engine(1);
    std::uniform_real_distribution<long double> phase(-100.0L, 60000.0L);
    ExpectCorrectlyRounded(kSine, "[-100, 60000]", 200'000, [&] { return phase(engine); });
}

// The extended reals nearest to multiples of pi/2, where the reduced argument is tiny or the
// sine lies next to 1: the reduction must keep its precision.
TEST(SoftExtendedElementary, SineIsCorrectlyRoundedNearMultiplesOfHalfPi) {
    mpfr_t multiple;
    // 256 bits keep the multiple far more precise than the 64 to which mpfr_get_ld rounds it, so x
    // really is the nearest extended real.
    mpfr_init2(multiple, 256);
    long k = 0;
    ExpectCorrectlyRounded(kSine, "k pi/2, k < 40000, and neighbours", 120'000, [&] {
        // Three successive calls share one multiple: k = 6, 7, 8 give n = 2 with the value below
        // pi, the nearest one and the value above. The counter lives outside the lambda and must
        // advance once per call.
        const long n = k / 3;
        const int neighbour = static_cast<int>(k % 3) - 1;
        ++k;
        mpfr_const_pi(multiple, MPFR_RNDN);
        mpfr_mul_si(multiple, multiple, n, MPFR_RNDN);
        mpfr_div_2ui(multiple, multiple, 1, MPFR_RNDN);
        long double x = mpfr_get_ld(multiple, MPFR_RNDN);
        // The multiples stay below 62832, so a target of plus or minus 1e10 only sets the
        // direction of the step. For n = 0 the neighbours are the smallest subnormals of either
        // sign.
        if (neighbour != 0)
            x = std::nextafter(x, neighbour * 1e10L);
        return x;
    });
    mpfr_clear(multiple);
}

TEST(SoftExtendedElementary, SineIsCorrectlyRoundedOverTheWholeRange) {
    RandomOperands random(2);
    ExpectCorrectlyRounded(kSine, "all exponents", 100'000, [&] {
        SoftExtended x = random.Any();
        while (IsNan(x) || IsInf(x))
            x = random.Any();
        return Native(x);
    });
}

TEST(SoftExtendedElementary, LogarithmsAreCorrectlyRoundedOverTheWholeRange) {
    for (const Function& f : {kLog, kLog10}) {
        // Created anew for each function, so both logarithms see the same arguments.
        RandomOperands random(3);
        ExpectCorrectlyRounded(f, "all exponents", 100'000, [&] {
            SoftExtended x = random.Any();
            // Infinities stay in, unlike in the sine test, because the logarithm of infinity is
            // infinity.
            while (IsNan(x))
                x = random.Any();
            // Folds negative operands into the domain; their logarithm would be just a NaN.
            return std::fabs(Native(x));
        });
    }
}

TEST(SoftExtendedElementary, LogarithmsAreCorrectlyRoundedNearOne) {
    for (const Function& f : {kLog, kLog10}) {
        std::mt19937_64 engine(4);
        std::uniform_real_distribution<long double> nearOne(0.5L, 2.0L);
        ExpectCorrectlyRounded(f, "[0.5, 2]", 100'000, [&] {
            const long double x = nearOne(engine);
            // Half of the arguments are squeezed against 1, where the logarithm nears zero and
            // cancellation costs the most precision. For x = 1.5 and a divisor of 2^62 the result
            // is 1 + 2^-63, the first extended real above 1.
            return engine() % 2 == 0 ? x : 1 + (x - 1) / static_cast<long double>(engine() >> 1);
        });
    }
}

// The quotients of the model's signal-to-noise ratio and level counts.
TEST(SoftExtendedElementary, LogarithmsAreCorrectlyRoundedOverTheModelsArguments) {
    for (const Function& f : {kLog, kLog10}) {
        std::mt19937_64 engine(5);
        std::uniform_real_distribution<long double> ratio(1.0L, 1e6L);
        ExpectCorrectlyRounded(f, "[1, 1e6]", 100'000, [&] { return ratio(engine); });
    }
}

// Exact values, signed zeros, infinities, NaN and the refused arguments, as glibc gives them.
TEST(SoftExtendedElementary, SpecialArgumentsGiveWhatGlibcGives) {
    const long double kInf = std::numeric_limits<long double>::infinity();
    const long double kValues[] = {0.0L,
                                   -0.0L,
                                   1.0L,
                                   -1.0L,
                                   10.0L,
                                   1e10L,
                                   1e-10L,
                                   kInf,
                                   -kInf,
                                   std::numeric_limits<long double>::quiet_NaN(),
                                   std::numeric_limits<long double>::denorm_min(),
                                   std::numeric_limits<long double>::max(),
                                   2.0L,
                                   0.5L};
    for (const Function& f : {kSine, kLog, kLog10, kCosine, kPow10})
        for (const long double x : kValues)
            EXPECT_TRUE(SameBits(f.soft(Soft(x)), Soft(f.glibc(x))))
                << f.name << '(' << Hex(Soft(x)) << "): " << Hex(f.soft(Soft(x)));
}

// The powers of ten that are extended reals have integer logarithms; glibc's log10l misses
// 10^27 and 10^100 (not a power of ten once rounded) by one unit, MPFR does not.
TEST(SoftExtendedElementary, DecimalLogarithmsOfPowersOfTen) {
    // Repeated multiplication stays exact up to 10^27, because 5^27 fits in 63 bits; 5^28 needs
    // 66, so the loop cannot go further.
    long double power = 1;
    for (int k = 0; k <= 27; ++k, power *= 10)
        EXPECT_TRUE(SameBits(Log10(Soft(power)), SoftExtended(k))) << k;
    EXPECT_TRUE(SameBits(Log10(Soft(1e100L)), Soft(Correctly(mpfr_log10, 1e100L))));
    // Rounding 10^100 to 64 bits moves its logarithm by at most about 2.4e-20, far less than the
    // spacing of 6.9e-18 between extended reals at 100, so the nearest result is still 100.
    EXPECT_TRUE(SameBits(Log10(Soft(1e100L)), SoftExtended(100)));
}

} // namespace
} // namespace kvantolab::testing
