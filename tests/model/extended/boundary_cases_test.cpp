#include "mpfr_reference.h"
#include "native_bits.h"

#include "model/extended/fast_path_counts.h"
#include "model/extended/fast_paths.h"
#include "model/extended/wide_evaluations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>

// Arguments whose exact sine, ln or lg lies next to a rounding boundary, half-way between two
// extended reals, found with MPFR by find_hard_cases.cpp (beside this file). Each row gives the
// argument's sign and exponent, its significand, and how far the exact result lies from the
// boundary, in units of the result's last place. Where that is closer than the fast evaluation's
// bound less its error (2^-58.7 units for the sine, 2^-62.4 for ln next to 1: fast_sine.cpp,
// fast_logarithm.cpp), the boundary lies within the fast evaluation's interval, and it must give
// way to the 256-bit one. The result must be the correctly rounded one everywhere.
namespace kvantolab::testing {
namespace {

struct Case {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

// x = M 2^e (e = -95, -94, -93) where x - sin x is half an odd number of units of x's last
// place: the two neighbours M and M + 1 of each crossing (find_hard_cases small-sine).
const Case kSmallSineCases[] = {
    {0x3fdf, 0xe89768578d13f79e}, // 4.23081357225808235537e-10: 2^-63.5
    {0x3fdf, 0xe89768578d13f79f}, // 4.23081357225808235563e-10: 2^-66.4
    {0x3fe0, 0x9285ff0d8417a7cd}, // 5.33049107786888195073e-10: 2^-62.9
    {0x3fe0, 0x9285ff0d8417a7ce}, // 5.33049107786888195124e-10: 2^-65.1
    {0x3fe0, 0xd352c6aaf183deef}, // 7.6878984665838691494e-10: 2^-62.4
    {0x3fe0, 0xd352c6aaf183def0}, // 7.68789846658386914991e-10: 2^-62.8
    {0x3fe0, 0xfa8d3101bf4aaaef}, // 9.11501152713052834222e-10: 2^-61.4
    {0x3fe0, 0xfa8d3101bf4aaaf0}, // 9.11501152713052834272e-10: 2^-63.5
    {0x3fe1, 0x852017e63c94c06e}, // 9.68614510750353389613e-10: 2^-61.4
    {0x3fe1, 0x852017e63c94c06f}, // 9.68614510750353389714e-10: 2^-62.5
    {0x3fe1, 0x9dd66b2b0ffaec87}, // 1.14841948930661664407e-09: 2^-60.5
    {0x3fe1, 0x9dd66b2b0ffaec88}, // 1.14841948930661664417e-09: 2^-64.3
    {0x3fe1, 0xb09236b56cd76e83}, // 1.28472418355807693179e-09: 2^-60.2
    {0x3fe1, 0xb09236b56cd76e84}, // 1.28472418355807693189e-09: 2^-64.0
    {0x3fe1, 0xc000000000000000}, // 1.39698386192321777344e-09: 2^-61.0
    {0x3fe1, 0xc000000000000001}, // 1.39698386192321777354e-09: 2^-60.7
    {0x3fe1, 0xcd483e12084736e1}, // 1.49362456518962350091e-09: 2^-59.9
    {0x3fe1, 0xcd483e12084736e2}, // 1.49362456518962350101e-09: 2^-62.4
    {0x3fe1, 0xd9099bb86446add7}, // 1.5791558860867129462e-09: 2^-61.1
    {0x3fe1, 0xd9099bb86446add8}, // 1.5791558860867129463e-09: 2^-60.0
    {0x3fe1, 0xe3a423d0895b2c15}, // 1.65630751498512123064e-09: 2^-61.0
    {0x3fe1, 0xe3a423d0895b2c16}, // 1.65630751498512123074e-09: 2^-59.9
    {0x3fe1, 0xed56e9d0a0b6057a}, // 1.72687218024683626033e-09: 2^-61.7
    {0x3fe1, 0xed56e9d0a0b6057b}, // 1.72687218024683626043e-09: 2^-59.5
    {0x3fe1, 0xf64dd7b05cfbfe78}, // 1.79209799099564788346e-09: 2^-64.0
    {0x3fe1, 0xf64dd7b05cfbfe79}, // 1.79209799099564788356e-09: 2^-59.2
    {0x3fe1, 0xfea8df9034ff3274}, // 1.852892901700172508e-09: 2^-59.2
    {0x3fe1, 0xfea8df9034ff3275}, // 1.8528929017001725081e-09: 2^-62.2
};

// ln(1 + t) = t - t^2/2 + t^3/3 - ... next to 1, for x = 1 - i 2^-64 and 1 + i 2^-63 where t^2/2
// is half an odd number of units of the result's last place (find_hard_cases log-next-to-one).
// For 1 - 2^-63 the rest lies 2^-64.6 units beyond that: the fast evaluation must give way.
const Case kLogCaseNextToOne = {0x3ffe, 0xfffffffffffffffe}; // 0.999999999999999999892: 2^-64.6
const Case kLogCasesNearOne[] = {
    {0x3ffe, 0xfffffffffffffff4}, // 0.999999999999999999349: 2^-58.8
    {0x3fff, 0x8000000000000006}, // 1.00000000000000000065: 2^-58.8
    {0x3ffe, 0xffffffffffffffd8}, // 0.999999999999999997832: 2^-55.6
    {0x3fff, 0x8000000000000014}, // 1.00000000000000000217: 2^-55.6
    {0x3ffe, 0xffffffffffffffc8}, // 0.999999999999999996964: 2^-54.2
    {0x3fff, 0x800000000000001c}, // 1.00000000000000000304: 2^-54.2
    {0x3ffe, 0xffffffffffffff70}, // 0.999999999999999992194: 2^-52.1
    {0x3fff, 0x8000000000000048}, // 1.00000000000000000781: 2^-52.1
    {0x3ffe, 0xffffffffffffff50}, // 0.999999999999999990459: 2^-51.2
    {0x3fff, 0x8000000000000058}, // 1.00000000000000000954: 2^-51.2
    {0x3ffe, 0xffffffffffffff30}, // 0.999999999999999988724: 2^-50.5
    {0x3fff, 0x8000000000000068}, // 1.00000000000000001128: 2^-50.5
};

// The four closest of 30 million random arguments, over all exponents and over the model's
// phases [-30, 260] (find_hard_cases sin 7 30000000, sin-model 7 30000000).
const Case kSineCases[] = {
    {0x7871, 0xdbd8177cbe330d29}, // 1.31323426641155736258e+4350: 2^-25.1
    {0x58d0, 0xce8b366050eedfe2}, // 4.48089372095329093119e+1912: 2^-24.5
    {0x4e66, 0xd3f8a129d282016a}, // 1.3081601662479396865e+1110: 2^-23.4
    {0x5ffd, 0x851c155bce26f71e}, // 2.83572574407661716429e+2465: 2^-23.3
    {0x4005, 0xc9daafa45ff6357c}, // 100.927121292795258761: 2^-31.9
    {0x4005, 0x95979cf190c2f7b0}, // 74.7961192597590377451: 2^-24.9
    {0x4006, 0xd17f4e691f36f7e3}, // 209.497290201302319754: 2^-23.8
    {0x4006, 0xe3ada684df9d5bc4}, // 227.678322128861835572: 2^-23.8
};

// The same for ln over all exponents and over [1, 10^6] (log, log-model).
const Case kLogCases[] = {
    {0x52d4, 0x962f0a291c125f24}, // 2.16282841725481474275e+1451: 2^-26.4
    {0x08ed, 0x8a9f165bc4b8f4a1}, // 1.29939607203478022735e-4244: 2^-24.7
    {0x3970, 0xe336fe7a4b14c696}, // 6.60486531772103143986e-506: 2^-24.5
    {0x13cb, 0x96817ef9e4d6a1a6}, // 4.12014461225229506581e-3407: 2^-24.0
    {0x4008, 0xac1e96317b902b6f}, // 688.477917071025038831: 2^-36.1
    {0x4012, 0x93129cf4369db32d}, // 602409.809622398391014: 2^-24.0
    {0x4012, 0xefbd8e1462fdb711}, // 981976.87997721774542: 2^-23.9
    {0x4010, 0xafbd2760ff2e90f8}, // 179956.615295215105903: 2^-23.4
};

// The same for lg (log10, log10-model).
const Case kLog10Cases[] = {
    {0x096d, 0x9be5e655fce8417d}, // 4.97268874228873799928e-4206: 2^-24.6
    {0x69d5, 0x9153bec278f099ce}, // 1.2200855597306682017e+3224: 2^-24.1
    {0x108d, 0xae95b37c16d4d258}, // 6.67527328944089757087e-3657: 2^-23.5
    {0x4b26, 0xaca51ec3f7d2768b}, // 3.720331658987420378e+859: 2^-23.5
    {0x4011, 0xde9930d0e4c0cc5b}, // 455881.525499702986821: 2^-25.2
    {0x400e, 0xbe4bd0724da52b59}, // 48715.8142441299672534: 2^-24.0
    {0x4011, 0x8cf29f44e361a1c0}, // 288660.977159205138378: 2^-23.2
    {0x4011, 0xa9d8801828c47f2c}, // 347844.002949126990075: 2^-23.1
};

SoftExtended Argument(const Case& c, bool negated) {
    const SoftExtended x = SoftExtended::FromBits(c.significand, c.signExponent);
    return negated ? -x : x;
}

TEST(SoftExtendedBoundaryCases, SmallSinesGiveWayAndAreCorrectlyRounded) {
    for (const Case& c : kSmallSineCases) {
        for (const bool negated : {false, true}) {
            const SoftExtended x = Argument(c, negated);
            const SoftExtended expected = Soft(Correctly(mpfr_sin, Native(x)));
            const extended::Unpacked u = extended::Unpack(x);
            EXPECT_FALSE(extended::FastSine(u.negative, u.significand, u.exponent).has_value())
                << Hex(x);
            EXPECT_TRUE(SameBits(extended::SineIn256Bits(u), expected)) << Hex(x);

            extended::FastPathCount& count = extended::ThreadFastPathCounts().sine;
            const extended::FastPathCount before = count;
            const SoftExtended actual = Sin(x);
            EXPECT_TRUE(SameBits(actual, expected))
                << Hex(x) << ": expected " << Hex(expected) << ", got " << Hex(actual);
            EXPECT_EQ(count.evaluations, before.evaluations + 1) << Hex(x);
            EXPECT_EQ(count.fallbacks, before.fallbacks + 1) << Hex(x);
        }
    }
}

TEST(SoftExtendedBoundaryCases, LogarithmNextToOneGivesWayAndIsCorrectlyRounded) {
    const SoftExtended x = Argument(kLogCaseNextToOne, false);
    const SoftExtended expected = Soft(Correctly(mpfr_log, Native(x)));
    const extended::Unpacked u = extended::Unpack(x);
    EXPECT_FALSE(extended::FastLogarithm(u, false).has_value());
    EXPECT_TRUE(SameBits(extended::LogarithmIn256Bits(u, false), expected));

    extended::FastPathCount& count = extended::ThreadFastPathCounts().logarithm;
    const extended::FastPathCount before = count;
    const SoftExtended actual = Log(x);
    EXPECT_TRUE(SameBits(actual, expected))
        << "expected " << Hex(expected) << ", got " << Hex(actual);
    EXPECT_EQ(count.evaluations, before.evaluations + 1);
    EXPECT_EQ(count.fallbacks, before.fallbacks + 1);
}

struct Table {
    const char* name;
    std::span<const Case> cases;
    SoftExtended (*soft)(const SoftExtended&);
    int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    bool bothSigns;
};

// Some 2^-22 to 2^-59 units from a boundary: the fast evaluation decides these, and must decide
// them right.
TEST(SoftExtendedBoundaryCases, ArgumentsClosestToABoundaryAreCorrectlyRounded) {
    const Table tables[] = {{"sin", kSineCases, Sin, mpfr_sin, true},
                            {"log", kLogCases, Log, mpfr_log, false},
                            {"log", kLogCasesNearOne, Log, mpfr_log, false},
                            {"log10", kLogCasesNearOne, Log10, mpfr_log10, false},
                            {"log10", kLog10Cases, Log10, mpfr_log10, false}};
    for (const Table& table : tables) {
        for (const Case& c : table.cases) {
            for (const bool negated : {false, true}) {
                if (negated && !table.bothSigns)
                    continue;
                const SoftExtended x = Argument(c, negated);
                const SoftExtended expected = Soft(Correctly(table.exact, Native(x)));
                const SoftExtended actual = table.soft(x);
                EXPECT_TRUE(SameBits(actual, expected))
                    << table.name << '(' << Hex(x) << "): expected " << Hex(expected) << ", got "
                    << Hex(actual);
            }
        }
    }
}

} // namespace
} // namespace kvantolab::testing
