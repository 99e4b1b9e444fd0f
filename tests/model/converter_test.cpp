/*
 * Checks the step, the lowest value and the largest error of the converter, and the texts that
 * show them, for both polarities and all offered resolutions. The fixture derives the values once.
 * After that the Apply functions must derive them again themselves, since the tests read the
 * results straight after calling them.
 */
#include "model/admissible_values.h"
#include "model/converter.h"

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetModelDefaults(model);
        DeriveConverterValues(model);
    }
    TSignalModel model;
};

TEST_F(ConverterTest, DefaultsAndTheirTexts) {
    // Bipolar: 24 V / 16 levels = 1.5 V. The lowest value is -12 + 1.5 = -10.5 V, and the largest
    // error is half a step.
    EXPECT_EQ(model.dU, 1.5L);
    EXPECT_EQ(model.Umin, -10.5L);
    EXPECT_EQ(model.dUq, 0.75L);
    const ConverterTexts texts = MakeConverterTexts(model);
    EXPECT_EQ(texts.umax, "  12.0000");
    EXPECT_EQ(texts.stepText, "dU =  1500.000 mV");
    EXPECT_EQ(texts.umin, "U min  =      -10.5000 V");
    EXPECT_EQ(texts.duq, "|dUq| =   750.000 mV");
}

TEST_F(ConverterTest, UnipolarAtTheDefaults) {
    ApplyPolarity(model, false);
    // Unipolar values run from 0 to 12 V inclusive, so 16 levels span 15 steps of 0.8 V.
    EXPECT_EQ(model.dU, 12.0L / 15);
    EXPECT_EQ(model.Umin, 0);
    EXPECT_EQ(model.dUq, model.dU / 2);
    EXPECT_EQ(model.Nbit, 4);
    EXPECT_EQ(model.Nmax, 15);
    EXPECT_EQ(model.Umax, 12);
    EXPECT_EQ(MakeConverterTexts(model).umin, "U min  =        0.0000 V");
    ApplyPolarity(model, true);
    EXPECT_EQ(model.dU, 1.5L);
    EXPECT_EQ(model.Umin, -10.5L);
}

TEST_F(ConverterTest, TwoBitsBipolarReachFromMinus6To12) {
    ApplyBitCount(model, 2);
    EXPECT_EQ(model.Nmax, 3);
    // 24 V / 4 levels gives the values -6, 0, 6 and 12 V.
    EXPECT_EQ(model.dU, 6);
    EXPECT_EQ(model.Umin, -6);
}

TEST_F(ConverterTest, TwentyFourBitsAtTheSmallestRangeShowZeroMillivolts) {
    model.Umax = 0.1L;
    ApplyBitCount(model, 24);
    // About 0.000012 mV, which three decimals show as zero although the model keeps the exact
    // step.
    EXPECT_EQ(model.dU, 0.2L / 16777216);
    EXPECT_EQ(MakeConverterTexts(model).stepText, "dU =     0.000 mV");
}

// Both lists reach the same model for the same item.
TEST_F(ConverterTest, BitCountAndLevelCountAgreeForEveryItem) {
    for (bool bipolar : {true, false})
        for (const Resolution& r : kResolutions) {
            // Both copies start from the same model, so any difference comes from the list used.
            TSignalModel byBits = model;
            TSignalModel byLevels = model;
            ApplyPolarity(byBits, bipolar);
            ApplyPolarity(byLevels, bipolar);
            ApplyBitCount(byBits, r.bits);
            ApplyLevelCount(byLevels, r.levels);
            EXPECT_EQ(byBits.Nbit, r.bits);
            EXPECT_EQ(byBits.Nmax, r.levels - 1);
            EXPECT_TRUE(SameModel(byBits, byLevels)) << int{r.bits} << " bits";
        }
}

TEST(AdmissibleValues, TimeRangeItems) {
    EXPECT_EQ(TmaxOfTimeRangeItem(0), 0.0005L);
    EXPECT_EQ(TmaxOfTimeRangeItem(5), 0.005L);
    // Written as a product because the comparison is exact and the literal 0.01L may round
    // differently.
    EXPECT_EQ(TmaxOfTimeRangeItem(10), 10 * 0.001L);
    EXPECT_EQ(kResolutions[kDefaultResolutionItem].bits, 4);
}

} // namespace
} // namespace kvantolab
