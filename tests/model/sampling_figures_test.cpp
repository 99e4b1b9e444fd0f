// The figures of the tab "Abtastung" on a table of (f, f_abt) against exact rational arithmetic
// on the reals' exact values (GMP): k = round(f / f_abt) with a half to the even neighbour,
// f_a = |f - k f_abt|, the theorem f_abt > 2 f, the data rate and the data of a minute; the
// edges f = f_abt / 2, f = f_abt and one unit in the last place either side of them.
#include "exact_rational.h"

#include "model/sampling_entry.h"
#include "model/sampling_figures.h"

#include <gtest/gtest.h>

#include <string>

namespace kvantolab {
namespace {

using testing::Exactly;
using testing::NextDown;
using testing::NextUp;
using testing::RoundedTo64Bits;

// The reference, from the exact values alone.
struct Reference {
    // The multiple of the rate nearest to f, with a half going to the even neighbour.
    mpz_class k;
    mpq_class alias;
    // A strict comparison, so it is false when the rate is exactly 2 f.
    bool holds;
    bool half;
};

// Splits f / rate into its whole part and the rest and rounds by comparing the rest with one half,
// all in rationals, so that no rounding blurs the tie. For 17500 at 5000 the quotient is 7/2:
// below is 3, the rest is exactly 1/2, 3 is odd, so k is 4 and the alias |17500 - 20000| = 2500.
Reference ReferenceOf(Real freqHz, std::int32_t rateHz) {
    const mpq_class f = Exactly(freqHz);
    const mpq_class quotient = f / rateHz;
    // Integer division truncates towards zero, which is the floor just for a quotient that isn't
    // negative; a negative f would leave a negative rest and break the comparisons below.
    const mpz_class below = quotient.get_num() / quotient.get_den(); // f >= 0
    const mpq_class rest = quotient - mpq_class(below);
    Reference r;
    if (rest < mpq_class(1, 2))
        r.k = below;
    else if (rest > mpq_class(1, 2))
        r.k = below + 1;
    else
        r.k = below % 2 == 0 ? below : mpz_class(below + 1);
    r.alias = abs(f - mpq_class(r.k * rateHz));
    r.holds = mpq_class(rateHz) > 2 * f;
    // True exactly at the ties, where the alias is as large as it can get: 2 * 2500 = 5000 in the
    // example above.
    r.half = 2 * r.alias == mpq_class(rateHz);
    return r;
}

// One row of the table. The expected k and holds are given beside the inputs, so the rational
// reference is itself checked before it judges the code.
struct FigureCase {
    const char* name;
    Real freqHz;
    std::int32_t rateHz;
    long k;     // written out by hand
    bool holds; // f_abt > 2 f, by hand
};

void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.name;
}

class SamplingFigureTable : public ::testing::TestWithParam<FigureCase> {};

TEST_P(SamplingFigureTable, AreTheExactValues) {
    const FigureCase& c = GetParam();
    const Reference r = ReferenceOf(c.freqHz, c.rateHz);
    // These two assertions come first and end the case on a mismatch, since the comparisons below
    // take their alias and half-rate values from the reference.
    ASSERT_EQ(r.k, c.k) << "the hand-written k disagrees with the rational reference";
    ASSERT_EQ(r.holds, c.holds);
    // The bit count enters just the two data figures in the expectations; k, the alias and the
    // flags must come out the same for each of the four.
    for (const int bits : {2, 4, 16, 24}) {
        const SamplingFigures figures = MakeSamplingFigures(c.freqHz, c.rateHz, bits);
        EXPECT_EQ(figures.k, c.k);
        // The free function and the figures structure must agree on k, ties included.
        EXPECT_EQ(NearestRateMultiple(c.freqHz, c.rateHz), c.k);
        EXPECT_EQ(Exactly(figures.aliasHz), r.alias) << "f_a is not exact";
        // Negative where k was rounded up: 7000 at 10000 has k = 1 and a signed alias of -3000,
        // while aliasHz is 3000.
        EXPECT_EQ(Exactly(figures.signedAliasHz),
                  Exactly(c.freqHz) - mpq_class(mpz_class(c.k) * c.rateHz));
        EXPECT_EQ(figures.theoremHolds, c.holds);
        EXPECT_EQ(figures.atHalfRate, r.half);
        const mpq_class bitsPerSecond(mpz_class(c.rateHz) * bits);
        // The expected rate is formed exactly and rounded once to 64 bits, so a second rounding on
        // the way that changes the last bit fails here.
        EXPECT_EQ(Exactly(figures.dataRateKbits), RoundedTo64Bits(bitsPerSecond / 1000));
        // 60 s of bits in bytes of 8 bits, in kB of 1000 bytes.
        EXPECT_EQ(Exactly(figures.dataPerMinuteKb), RoundedTo64Bits(bitsPerSecond * 60 / 8000));
    }
}

// Most rows sit on a tie, on a multiple of the rate or one step beside it, where a slightly
// inexact quotient would choose the wrong k. The typed 5.5125 kHz has no finite binary form, so
// its product with 1000 depends on rounding; its k therefore comes from the reference, not from a
// hand-written number.
INSTANTIATE_TEST_SUITE_P(
    Table, SamplingFigureTable,
    ::testing::Values(FigureCase{"HalfTheRateGoesToEvenZero", 5000, 10000, 0, false},
                      FigureCase{"AStepAboveHalfTheRate", NextUp(5000), 10000, 1, false},
                      FigureCase{"AStepBelowHalfTheRate", NextDown(5000), 10000, 0, true},
                      FigureCase{"AtTheRate", 10000, 10000, 1, false},
                      FigureCase{"AStepAboveTheRate", NextUp(10000), 10000, 1, false},
                      FigureCase{"AStepBelowTheRate", NextDown(10000), 10000, 1, false},
                      FigureCase{"OneAndAHalfGoesToEvenTwo", 15000, 10000, 2, false},
                      FigureCase{"AStepBelowOneAndAHalf", NextDown(15000), 10000, 1, false},
                      FigureCase{"SevenAtTen", 7000, 10000, 1, false},
                      FigureCase{"ThreeAtTen", 3000, 10000, 0, true},
                      FigureCase{"HalfOfCdRateOver2", 5512.5L, 11025, 0, false},
                      FigureCase{"AStepAboveHalfOfCdRateOver2", NextUp(5512.5L), 11025, 1, false},
                      FigureCase{"OneAndAHalfOfCdRateOver4", 16537.5L, 11025, 2, false},
                      FigureCase{"AtCdRateOver4", 11025, 11025, 1, false},
                      FigureCase{"AStepBelowCdRateOver4", NextDown(11025), 11025, 1, false},
                      FigureCase{"TwoAndAHalfGoesToEvenTwo", 12500, 5000, 2, false},
                      FigureCase{"ThreeAndAHalfGoesToEvenFour", 17500, 5000, 4, false},
                      FigureCase{"HalfAHertzBelowTwentyMultiples", 19999.5L, 1000, 20, false},
                      FigureCase{"TwentyMultiples", 20000, 1000, 20, false},
                      FigureCase{"HighestFAtTheHighestRate", 20000, 48000, 0, true},
                      FigureCase{"HighestFAt32kHz", 20000, 32000, 1, false},
                      FigureCase{"LowestFAtTheHighestRate", 100, 48000, 0, true},
                      FigureCase{"HalfOfCdRate", 22050, 44100, 0, false},
                      FigureCase{"TypedLowestF", JudgeSamplingFrequency("0,1").hz, 1000, 0, true},
                      FigureCase{"TypedHalfOfCdRateOver2", JudgeSamplingFrequency("5.5125").hz,
                                 11025,
                                 ReferenceOf(JudgeSamplingFrequency("5.5125").hz, 11025).k.get_si(),
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SamplingFigures, DataOfCdQuality) {
    // 44.1 kHz with 16 bits: 705.6 kbit/s, 5292 kB a minute (5 292 000 bytes).
    const SamplingFigures figures = MakeSamplingFigures(1000, 44100, 16);
    // 705.6 has no finite binary form, so the expected value is the rational rounded to 64 bits.
    // The whole number 5292 in the next check is exact and can be compared directly.
    EXPECT_EQ(Exactly(figures.dataRateKbits), RoundedTo64Bits(mpq_class(7056, 10)));
    EXPECT_EQ(figures.dataPerMinuteKb, 5292);
    // 11.025 kHz with 3 bits: 248 062.5 bytes a minute.
    EXPECT_EQ(MakeSamplingFigures(1000, 11025, 3).dataPerMinuteKb, Real(2480625) / 10000);
}

// One text typed into the field, in kHz, with the verdict and the string it must lead to.
struct FieldCase {
    const char* text;
    EntryVerdict verdict;
    const char* shown; // the field's text or the message
};

class SamplingFrequencyField : public ::testing::TestWithParam<FieldCase> {};

// The verdict decides which member of the outcome is compared: the reformatted field text after
// acceptance, the message otherwise.
TEST_P(SamplingFrequencyField, JudgedAsTheWindowJudges) {
    const FieldCase& c = GetParam();
    const SamplingFrequencyEntry entry = JudgeSamplingFrequency(c.text);
    EXPECT_EQ(entry.outcome.verdict, c.verdict);
    if (c.verdict == EntryVerdict::Accepted)
        EXPECT_EQ(entry.outcome.fieldText, c.shown);
    else
        EXPECT_EQ(entry.outcome.message, c.shown);
}

// Comma and point both serve as the decimal separator, and messages show the point: 20,001 comes
// back as 20.001. Accepted values are shown with three decimals, padded on the left to six
// characters. Both limits are exceeded by small amounts, 20.001 above and 0.0999 below. 1e5000
// overflows while being read, so it is refused as no number before the range matters.
INSTANTIATE_TEST_SUITE_P(
    Table, SamplingFrequencyField,
    ::testing::Values(
        FieldCase{"0,1", EntryVerdict::Accepted, " 0.100"},
        FieldCase{"20", EntryVerdict::Accepted, "20.000"},
        FieldCase{"7", EntryVerdict::Accepted, " 7.000"},
        FieldCase{"11,025", EntryVerdict::Accepted, "11.025"},
        FieldCase{"20,001", EntryVerdict::OutOfRange,
                  "Ihre Eingabe   20.001   liegt ausserhalb des zulässigen Wertebereiches!\r"
                  "                        0.100 <= Zahl <= 20.000"},
        FieldCase{"0.0999", EntryVerdict::OutOfRange,
                  "Ihre Eingabe   0.0999   liegt ausserhalb des zulässigen Wertebereiches!\r"
                  "                        0.100 <= Zahl <= 20.000"},
        FieldCase{"7 kHz", EntryVerdict::InvalidCharacter,
                  "Ihre Eingabe   7 kHz\renthält unzulässige Zeichen!"},
        FieldCase{"1e5000", EntryVerdict::NotANumber,
                  "Ihre Eingabe   1e5000\rist keine zulässige Zahl!"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SamplingFrequencyField, StoresHertzAsTheWindowStoresItsF) {
    // The value read times 1000, rounded once: 0.1 kHz is the real nearest to 0.1 times 1000.
    EXPECT_EQ(Exactly(JudgeSamplingFrequency("0.1").hz),
              RoundedTo64Bits(Exactly(kOneTenth) * 1000));
    // The entry is typed in kHz and stored in Hz; the two checks after it go the other way, from
    // Hz to the kHz text.
    EXPECT_EQ(JudgeSamplingFrequency("7").hz, 7000);
    EXPECT_EQ(SamplingFrequencyText(7000), " 7.000");
    EXPECT_EQ(SamplingFrequencyText(200), " 0.200");
}

} // namespace
} // namespace kvantolab
