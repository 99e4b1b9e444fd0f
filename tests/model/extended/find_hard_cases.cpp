// Finds the arguments of the tables in tests/model/extended/boundary_cases_test.cpp: extended reals
// whose exact sine, ln or lg lies next to a rounding boundary (half-way between two extended
// reals), by MPFR.
//   find_hard_cases small-sine        x = M 2^e, e = -95, -94, -93, where x - sin x is half an
//                                     odd number of units of x's last place: within some 2^-60
//                                     units
//   find_hard_cases log-next-to-one   x = 1 - i 2^-64 and 1 + i 2^-63 (i < 2^20) where t^2/2 in
//                                     ln(1 + t) = t - t^2/2 + t^3/3 - ... is half an odd number of
//                                     units of the result's last place, closer than 2^-50 units
//   find_hard_cases FUNCTION SEED N   the 8 of N random arguments closest to a boundary, for
//                                     FUNCTION = sin, sin-model, log, log-model, log10, log10-model
// Prints the table rows: the argument, how far the exact result lies from the boundary (in units of
// its last place, as a power of two).
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPrecision = 400;

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// log2 of the distance of f(x) (exact to kPrecision bits) from the nearest rounding boundary of a
// 64-bit significand, in units of the result's last place.
double BoundaryDistance(Function f, long double x) {
    mpfr_t argument;
    mpfr_t value;
    mpfr_init2(argument, 64);
    mpfr_init2(value, kPrecision);
    mpfr_set_ld(argument, x, MPFR_RNDN);
    f(value, argument, MPFR_RNDN);
    // value x 2^(64 - exponent) has 64 bits before the point; its fraction against 1/2.
    mpfr_abs(value, value, MPFR_RNDN);
    mpfr_mul_2si(value, value, 64 - mpfr_get_exp(value), MPFR_RNDN);
    mpfr_frac(value, value, MPFR_RNDN);
    mpfr_sub_d(value, value, 0.5, MPFR_RNDN);
    mpfr_abs(value, value, MPFR_RNDN);
    long exponent = 0;
    const bool zero = mpfr_zero_p(value) != 0;
    const double mantissa = zero ? 1.0 : mpfr_get_d_2exp(&exponent, value, MPFR_RNDN);
    mpfr_clear(argument);
    mpfr_clear(value);
    return zero ? -1000.0 : std::log2(mantissa) + static_cast<double>(exponent);
}

void PrintRow(long double x, double distance) {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    std::printf("    {0x%04x, 0x%016llx}, // %.21Lg: 2^%.1f\n", signExponent,
                static_cast<unsigned long long>(significand), x, distance);
}

// (x - sin x) / 2^e for x = m 2^e, exactly enough.
void ShortfallInUnits(mpfr_ptr result, std::uint64_t m, int e) {
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_ui_2exp(x, static_cast<unsigned long>(m), e, MPFR_RNDN);
    mpfr_sin(result, x, MPFR_RNDN);
    mpfr_sub(result, x, result, MPFR_RNDN);
    mpfr_mul_2si(result, result, -e, MPFR_RNDN);
    mpfr_clear(x);
}

// For each odd multiple t of 1/2 that the shortfall crosses in [2^63, 2^64), the m at which it
// does (the shortfall grows with m).
void SmallSines() {
    mpfr_t shortfall;
    mpfr_init2(shortfall, kPrecision);
    for (const int e : {-95, -94, -93}) {
        ShortfallInUnits(shortfall, std::uint64_t{1} << 63, e);
        const double first = mpfr_get_d(shortfall, MPFR_RNDN);
        ShortfallInUnits(shortfall, ~std::uint64_t{0}, e);
        const double last = mpfr_get_d(shortfall, MPFR_RNDN);
        for (double t = std::floor(first - 0.5) + 0.5; t < last; t += 1) {
            if (t <= first)
                continue;
            // The largest m whose shortfall is at most t, by bisection.
            std::uint64_t low = std::uint64_t{1} << 63;
            std::uint64_t high = ~std::uint64_t{0};
            while (high - low > 1) {
                const std::uint64_t middle = low + (high - low) / 2;
                ShortfallInUnits(shortfall, middle, e);
                (mpfr_cmp_d(shortfall, t) <= 0 ? low : high) = middle;
            }
            for (const std::uint64_t m : {low, high}) {
                const long double x = std::ldexp(static_cast<long double>(m), e);
                PrintRow(x, BoundaryDistance(mpfr_sin, x));
            }
        }
    }
    mpfr_clear(shortfall);
}

// i = 2^a o with o odd: t^2/2 is half an odd number of units for a = bit length of o (below 1)
// and a = that - 1 (above 1).
void LogarithmsNextToOne() {
    for (std::uint64_t o = 1; o < 1024; o += 2) {
        const int length = 64 - __builtin_clzll(o);
        for (const bool below : {true, false}) {
            const int a = below ? length : length - 1;
            const std::uint64_t i = o << a;
            const long double x = below ? 1 - std::ldexp(static_cast<long double>(i), -64)
                                        : 1 + std::ldexp(static_cast<long double>(i), -63);
            const double distance = BoundaryDistance(mpfr_log, x);
            if (distance < -50)
                PrintRow(x, distance);
        }
    }
}

void RandomSearch(const std::string& name, std::uint64_t seed, long count) {
    std::mt19937_64 engine(seed);
    Function f = name.rfind("sin", 0) == 0     ? mpfr_sin
                 : name.rfind("log10", 0) == 0 ? mpfr_log10
                                               : mpfr_log;
    const bool model = name.find("-model") != std::string::npos;
    std::vector<std::pair<double, long double>> best;
    for (long i = 0; i < count; ++i) {
        long double x = 0;
        if (model) {
            // Phases of up to some periods; ratios and level counts.
            const long double unit = std::ldexp(static_cast<long double>(engine() >> 1), -63);
            x = f == mpfr_sin ? -30 + 290 * unit : 1 + 999999 * unit;
        } else {
            // Any exponent (positive arguments for the logarithms).
            const int exponent = static_cast<int>(engine() % 32000) - 16000 - 63;
            x = std::ldexp(static_cast<long double>(engine() | std::uint64_t{1} << 63), exponent);
            if (f == mpfr_sin && std::fabs(x) < 0x1p-33L)
                continue;
        }
        const double distance = BoundaryDistance(f, x);
        best.emplace_back(distance, x);
        if (best.size() > 64) {
            std::sort(best.begin(), best.end());
            best.resize(8);
        }
    }
    std::sort(best.begin(), best.end());
    best.resize(std::min<std::size_t>(best.size(), 8));
    for (const auto& [distance, x] : best)
        PrintRow(x, distance);
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "small-sine") {
        SmallSines();
        return 0;
    }
    if (what == "log-next-to-one") {
        LogarithmsNextToOne();
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: find_hard_cases small-sine | log-next-to-one | FUNCTION SEED COUNT\n");
        return 2;
    }
    RandomSearch(what, std::stoull(argv[2]), std::stol(argv[3]));
    return 0;
}
