// The code words of the window's samples against the quantised values, for both polarities and
// every N = 2 ... 24: offset binary, U min all zeros and U max all ones.
#include "model/admissible_values.h"
#include "model/code_words.h"
#include "model/converter.h"
#include "model/real_math.h"
#include "model/recompute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kvantolab {
namespace {

// The word of a code, digit by digit from the highest: the test's own binary digits.
std::string Digits(std::uint64_t code, int bits) {
    std::string text;
    for (int d = bits - 1; d >= 0; --d)
        text += ((code >> d) & 1) != 0 ? '1' : '0';
    return text;
}

struct Converter {
    bool bipolar;
    int bits;
};

class CodeWords : public ::testing::TestWithParam<Converter> {};

TEST_P(CodeWords, AreTheQuantisedValuesInOffsetBinary) {
    const Converter c = GetParam();
    TSignalModel model;
    SetModelDefaults(model);
    // A sine beyond both ends of the range over 10 ms: every sample of 0 ... 100, the limits
    // among them.
    model.Us = 14;
    model.Uo = c.bipolar ? 0 : 6;
    model.Freq = 333;
    model.Phi = 17;
    model.Tmax = TmaxOfTimeRangeItem(10);
    model.Bipolar = c.bipolar;
    ApplyBitCount(model, static_cast<std::uint8_t>(c.bits));
    Recompute(model);
    const std::vector<CodeWord> words = MakeCodeWords(model);
    ASSERT_EQ(words.size(), 101u);

    // From the converter rule: bipolar dU = 2 U max / 2^N, U min = -U max + dU, so U min / dU
    // = 1 - 2^(N-1); unipolar U min = 0.
    const std::int64_t lowest = c.bipolar ? 1 - (std::int64_t{1} << (c.bits - 1)) : std::int64_t{0};
    const std::int64_t highestCode = (std::int64_t{1} << c.bits) - 1;
    bool sawLowest = false;
    bool sawHighest = false;
    for (const CodeWord& w : words) {
        const std::size_t i = static_cast<std::size_t>(w.index);
        EXPECT_EQ(w.sample, model.Samples[i]);
        EXPECT_EQ(w.quantised, model.Quantised[i]);
        EXPECT_EQ(w.timeMs, static_cast<Real>(w.index) / 10);
        // U3 lies on the grid U min + c dU for a whole c of 0 ... 2^N - 1.
        const Real steps = (model.Quantised[i] - model.Umin) / model.dU;
        const std::int64_t code = RoundToInt64(steps);
        ASSERT_LE(Fabs(steps - static_cast<Real>(code)), Real(1) / 1000000) << i;
        ASSERT_GE(code, 0);
        ASSERT_LE(code, highestCode);
        EXPECT_EQ(w.q, code + lowest) << i;
        ASSERT_EQ(w.word.size(), static_cast<std::size_t>(c.bits));
        EXPECT_EQ(w.word, Digits(static_cast<std::uint64_t>(code), c.bits)) << i;
        if (model.Quantised[i] == model.Umin) {
            EXPECT_EQ(w.word, std::string(static_cast<std::size_t>(c.bits), '0'));
            sawLowest = true;
        }
        if (model.Quantised[i] == model.Umax) {
            EXPECT_EQ(w.word, std::string(static_cast<std::size_t>(c.bits), '1'));
            sawHighest = true;
        }
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawHighest);
    EXPECT_EQ(LowestStep(model), lowest);
}

std::vector<Converter> EveryConverter() {
    std::vector<Converter> converters;
    for (const bool bipolar : {true, false})
        for (int bits = 2; bits <= 24; ++bits)
            converters.push_back({bipolar, bits});
    return converters;
}

INSTANTIATE_TEST_SUITE_P(BothPolaritiesEveryN, CodeWords, ::testing::ValuesIn(EveryConverter()),
                         [](const auto& info) {
                             return std::string(info.param.bipolar ? "Bipolar" : "Unipolar") +
                                    std::to_string(info.param.bits);
                         });

TEST(CodeWords, BinaryDigits) {
    EXPECT_EQ(BinaryDigits(0, 2), "00");
    EXPECT_EQ(BinaryDigits(5, 4), "0101");
    EXPECT_EQ(BinaryDigits((1u << 24) - 1, 24), std::string(24, '1'));
}

} // namespace
} // namespace kvantolab
