// The texts and tables of the tab "Abtastung": the four figures as the tab shows them, the table
// of figures and the code words as exact CSV, read back; the numbers worked out by hand.
#include "model/admissible_values.h"
#include "model/recompute.h"
#include "tables/measure/sampling_tables.h"
#include "tables/measure/sampling_texts.h"
#include "tests/measure/test_signals.h"
#include "tests/tables/table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace kvantolab {
namespace {

using measure::testing::WindowModel;

// The settings take a position in kSamplingRates and not a rate in hertz. -1 means that the rate
// isn't in the list, so the cases have to use listed rates.
int RateItemOf(std::int32_t hz) {
    for (std::size_t i = 0; i < kSamplingRates.size(); ++i)
        if (kSamplingRates[i].hz == hz)
            return static_cast<int>(i);
    return -1;
}

// The signal frequency and the sampling rate come from the arguments; the model supplies the rest,
// such as the bit count.
measure::SamplingResult Sampled(const TSignalModel& model, Real freqHz, std::int32_t rateHz) {
    measure::SamplingSettings settings;
    settings.freqHz = freqHz;
    settings.rateItem = RateItemOf(rateHz);
    return measure::ComputeSampling(model, settings);
}

// Inputs and the four complete texts expected for them. For 7000 Hz at 10000 Hz with 4 bits: k = 1
// gives |7 - 10| = 3 kHz; 10 > 14 is false, so "verletzt"; 10 * 4 = 40 kbit/s; 40 * 60 / 8 = 300
// kB. The numbers are padded on the left to a fixed width, so the blanks after the equals sign are
// part of the expectation.
struct FigureTextCase {
    const char* name;
    Real freqHz;
    std::int32_t rateHz;
    int bits;
    // By hand: f_a = |f - k f_abt| in kHz, f_abt > 2 f, f_abt N and f_abt N 60 s / 8 / 1000.
    const char* alias;
    const char* theorem;
    const char* rate;
    const char* amount;
};

// Found by GoogleTest through argument-dependent lookup; a failure then shows the name of the
// case.
void PrintTo(const FigureTextCase& c, std::ostream* os) {
    *os << c.name;
}

class SamplingFigureTexts : public ::testing::TestWithParam<FigureTextCase> {};

TEST_P(SamplingFigureTexts, InTheWindowsPatterns) {
    const FigureTextCase& c = GetParam();
    const SamplingFigures figures = MakeSamplingFigures(c.freqHz, c.rateHz, c.bits);
    // The type has to be qualified: inside the test the plain name SamplingFigureTexts means the
    // fixture class above.
    const kvantolab::SamplingFigureTexts texts = MakeSamplingFigureTexts(figures);
    EXPECT_EQ(texts.alias, c.alias);
    EXPECT_EQ(texts.theorem, c.theorem);
    EXPECT_EQ(texts.rate, c.rate);
    EXPECT_EQ(texts.amount, c.amount);
}

// The cases cover the limits of the rules. 5000 Hz at 10000 Hz violates the theorem because the
// comparison is strict, and its alias is 5 kHz with k = 0 as well as with k = 1. A signal at the
// sampling rate itself gives an alias of 0. 11000 Hz at 11025 Hz leaves 25 Hz, and its 33.075 *
// 7.5 = 248.0625 kB tests the rounding of a tie.
INSTANTIATE_TEST_SUITE_P(
    Table, SamplingFigureTexts,
    ::testing::Values(
        FigureTextCase{"SevenAtTenWithFourBits", 7000, 10000, 4, "Alias-Frequenz f_a =  3.000 kHz",
                       "Abtasttheorem f_abt > 2·f: verletzt",
                       "Datenrate f_abt · N =    40.000 kbit/s",
                       "Datenmenge je Minute =   300.000 kB"},
        FigureTextCase{"ThreeAtTen", 3000, 10000, 8, "Alias-Frequenz f_a =  3.000 kHz",
                       "Abtasttheorem f_abt > 2·f: erfüllt",
                       "Datenrate f_abt · N =    80.000 kbit/s",
                       "Datenmenge je Minute =   600.000 kB"},
        FigureTextCase{"HalfTheRateViolates", 5000, 10000, 2, "Alias-Frequenz f_a =  5.000 kHz",
                       "Abtasttheorem f_abt > 2·f: verletzt",
                       "Datenrate f_abt · N =    20.000 kbit/s",
                       "Datenmenge je Minute =   150.000 kB"},
        FigureTextCase{"ElevenAtCdRateOver4", 11000, 11025, 3, "Alias-Frequenz f_a =  0.025 kHz",
                       "Abtasttheorem f_abt > 2·f: verletzt",
                       "Datenrate f_abt · N =    33.075 kbit/s",
                       "Datenmenge je Minute =   248.063 kB"}, // 248.0625, a 5 rounds up
        FigureTextCase{"CdQuality", 1000, 44100, 16, "Alias-Frequenz f_a =  1.000 kHz",
                       "Abtasttheorem f_abt > 2·f: erfüllt",
                       "Datenrate f_abt · N =   705.600 kbit/s",
                       "Datenmenge je Minute =  5292.000 kB"},
        FigureTextCase{"HighestRateWith24Bits", 20000, 48000, 24, "Alias-Frequenz f_a = 20.000 kHz",
                       "Abtasttheorem f_abt > 2·f: erfüllt",
                       "Datenrate f_abt · N =  1152.000 kbit/s",
                       "Datenmenge je Minute =  8640.000 kB"},
        FigureTextCase{"AtTheRate", 8000, 8000, 12, "Alias-Frequenz f_a =  0.000 kHz",
                       "Abtasttheorem f_abt > 2·f: verletzt",
                       "Datenrate f_abt · N =    96.000 kbit/s",
                       "Datenmenge je Minute =   720.000 kB"}),
    [](const auto& info) { return std::string(info.param.name); });

// One digit, the point, 20 more digits and the exponent: 21 significant digits.
const std::regex kTwentyOneDigits("-?[0-9]\\.[0-9]{20}e[+-][0-9]{2,4}");

TEST(SamplingTableCsv, HeaderThenOneRowOfTheFigures) {
    // The model's own frequency is 1000 Hz, but the row has to show the 7 kHz of the settings. Of
    // the model, the 4 bits matter here: 10 kHz * 4 = 40 kbit/s.
    const TSignalModel model = WindowModel(0, 10, 1000, 0, 12, true, 4);
    const std::string csv = MakeSamplingTableCsv(Sampled(model, 7000, 10000));
    const test::TableText table = test::SplitTable(csv, ',');
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (std::vector<std::string>{
                            "f / kHz", "f_abt / kHz", "k", "f_a / kHz", "Abtasttheorem f_abt > 2·f",
                            "Datenrate / (kbit/s)", "Datenmenge je Minute / kB"}));
    const std::vector<std::string>& row = table[1];
    ASSERT_EQ(row.size(), 7u);
    // Columns 2 and 4 are left out: k is a plain integer and the theorem's column is a word.
    for (const std::size_t c : {0u, 1u, 3u, 5u, 6u})
        EXPECT_TRUE(std::regex_match(row[c], kTwentyOneDigits)) << row[c];
    // An optional is compared directly with a number, so a cell that can't be read is empty,
    // compares unequal and fails without being dereferenced.
    EXPECT_EQ(test::ExactNumber(row[0]), 7.0L);
    EXPECT_EQ(test::ExactNumber(row[1]), 10.0L);
    EXPECT_EQ(row[2], "1");
    EXPECT_EQ(test::ExactNumber(row[3]), 3.0L);
    EXPECT_EQ(row[4], "verletzt");
    EXPECT_EQ(test::ExactNumber(row[5]), 40.0L);
    EXPECT_EQ(test::ExactNumber(row[6]), 300.0L);

    // 22.05 kHz is read back as the rate over 1000: the nearest real to 22.05.
    const test::TableText cd =
        test::SplitTable(MakeSamplingTableCsv(Sampled(model, 3000, 22050)), ',');
    EXPECT_EQ(test::ExactNumber(cd[1][1]), 22050.0L / 1000);
    // 3 kHz is below half of 22.05 kHz, so the nearest multiple of the rate is 0 and the alias is
    // the signal's own frequency.
    EXPECT_EQ(cd[1][2], "0");
    EXPECT_EQ(cd[1][4], "erfüllt");
}

struct CodeCase {
    const char* name;
    bool bipolar;
    int bits;
};

class CodeWordsCsv : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeWordsCsv, OneRowPerSampleOfTheWindow) {
    const CodeCase& c = GetParam();
    // The amplitude of 14 V goes beyond the 12 V limit, so the lowest and highest steps come into
    // play. The unipolar signal is centred on 6 V, the middle of its range from 0 to 12 V.
    TSignalModel model = WindowModel(c.bipolar ? 0 : 6, 14, 333, 17, 12, c.bipolar, c.bits);
    model.Tmax = TmaxOfTimeRangeItem(2); // 2 ms: samples 0 ... 20
    // Tmax was changed after the model was made, so the samples have to be computed again before
    // the code words are taken from them.
    Recompute(model);
    const std::vector<CodeWord> words = MakeCodeWords(model);
    const test::TableText table = test::SplitTable(MakeCodeWordsCsv(words), ',');
    // The header and the 21 samples from 0 to 20.
    ASSERT_EQ(table.size(), 22u);
    EXPECT_EQ(table[0],
              (std::vector<std::string>{"i", "t / ms", "U1 / V", "q", "Codewort", "U3 / V"}));
    const long double dU = model.dU;
    // q_min = U min / dU by the converter rule: 1 - 2^(N-1) bipolar, 0 unipolar.
    const long long lowest = c.bipolar ? 1 - (1LL << (c.bits - 1)) : 0;
    for (int i = 0; i <= 20; ++i) {
        const std::vector<std::string>& row = table[static_cast<std::size_t>(i) + 1];
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[0], std::to_string(i));
        // Most tenths have no exact binary form, so the time is compared with a tolerance; the
        // voltages after it have to be equal exactly.
        EXPECT_NEAR(static_cast<double>(*test::ExactNumber(row[1])), i / 10.0, 1e-15);
        EXPECT_EQ(test::ExactNumber(row[2]), model.Samples[static_cast<std::size_t>(i)]);
        const long double u3 = *test::ExactNumber(row[5]);
        EXPECT_EQ(u3, model.Quantised[static_cast<std::size_t>(i)]);
        const long long q = std::stoll(row[3]);
        // dU is rounded, so U3 / dU may miss the whole number slightly. The tolerance is far below
        // one step and can't hide a wrong q.
        EXPECT_NEAR(static_cast<double>(u3 / dU), static_cast<double>(q), 1e-6);
        // The word: the N binary digits of q - q_min, read back.
        ASSERT_EQ(row[4].size(), static_cast<std::size_t>(c.bits));
        // Reading in base 2 ignores leading zeros, so the length needs the check before this one.
        // With 4 bits bipolar, q = 6 must give 6 + 7 = 13, the word 1101.
        EXPECT_EQ(std::stoll(row[4], nullptr, 2), q - lowest) << row[4];
    }
}

// The widest word, 24 digits, and the narrowest, 2 digits, are both among the cases.
INSTANTIATE_TEST_SUITE_P(Table, CodeWordsCsv,
                         ::testing::Values(CodeCase{"Bipolar4", true, 4},
                                           CodeCase{"Unipolar3", false, 3},
                                           CodeCase{"Bipolar24", true, 24},
                                           CodeCase{"Unipolar2", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeWordTexts, TheTabsCellsAndLegend) {
    TSignalModel model = WindowModel(0, 10, 1000, 0, 12, true, 4);
    // Time range item 1 is 1 ms, so with a sample every 0.1 ms there are the 11 rows 0 to 10. The
    // samples are recomputed for the new range before the words are made.
    model.Tmax = TmaxOfTimeRangeItem(1);
    Recompute(model);
    const CodeWordShownTexts texts = MakeCodeWordShownTexts(MakeCodeWords(model));
    EXPECT_EQ(texts.header,
              (std::vector<std::string>{"i", "t / ms", "U1 / V", "q", "Codewort", "U3 / V"}));
    ASSERT_EQ(texts.rows.size(), 11u);
    // i = 0: U = 0 V lies on the step 0 of the 4-bit bipolar converter, q_min = -7: 0111.
    EXPECT_EQ(texts.rows[0],
              (std::vector<std::string>{"0", "0.000", "0.0000", "0", "0111", "0.0000"}));
    // i = 3: 10 sin(2 pi 0.3) = 9.5106 V lies nearest to the step 6 (9.0 V) of dU = 1.5 V; its
    // word is 6 + 7 = 13.
    EXPECT_EQ(texts.rows[3],
              (std::vector<std::string>{"3", "0.300", "9.5106", "6", "1101", "9.0000"}));
    // The legend comes from the model alone. The word 1111 is 15, so q = 15 - 7 = 8, and 8 * 1.5 V
    // is the U max of 12 V.
    EXPECT_EQ(CodeWordLegend(model),
              "Codewörter der Abtastwerte des Hauptfensters (T_abt = 100 µs), N = 4 Bit, "
              "bipolar, Offset-Binär: Codewort = q - q_min, q_min = -7; U min = 0000, U max = "
              "1111");
}

} // namespace
} // namespace kvantolab
