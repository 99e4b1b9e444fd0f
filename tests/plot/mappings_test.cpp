/*
 * Pins how voltages map to rows and sample numbers to columns in a diagram spanning rows 35 to 535
 * and columns 60 to 760. Rows depend on the converter limits, columns on the time range and sample
 * count, so a test that changes an input must bring the derived values along before mapping.
 */
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/real_math.h"
#include "plot/mappings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kvantolab {
namespace {

class MappingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetModelDefaults(model);
        DeriveConverterValues(model);
    }
    void UseTimeRangeItem(int item) {
        model.Tmax = TmaxOfTimeRangeItem(item);
        // Ten samples per millisecond: item 5 gives 5 ms and 50 samples. Rounding comes first
        // because the cast alone would truncate a product just below a whole number.
        model.SampleCount = static_cast<std::int32_t>(RoundToInt64(model.Tmax * 10000));
    }
    TSignalModel model;
};

TEST_F(MappingsTest, ConverterLimitsMapToTheirRows) {
    for (bool bipolar : {true, false}) {
        ApplyPolarity(model, bipolar);
        EXPECT_EQ(ValueToY(model, model.Umin), 535);
        EXPECT_EQ(ValueToY(model, model.Umax), 35);
    }
}

TEST_F(MappingsTest, ZeroRow) {
    EXPECT_EQ(ZeroY(model), 302); // 535 - Round(10.5 / 22.5 * 500)
    ApplyPolarity(model, false);
    EXPECT_EQ(ZeroY(model), 535);
}

TEST_F(MappingsTest, ValuesOutsideTheRangeMapOutsideTheDiagram) {
    model.Umax = 5;
    DeriveConverterValues(model); // dU = 0.625, Umin = -4.375
    // Nothing is clamped: over the span of 9.375 V, 10 V gives 535 - 14.375 / 9.375 * 500, about
    // -232, and -10 V gives 835.
    EXPECT_LT(ValueToY(model, 10), 35);
    EXPECT_GT(ValueToY(model, -10), 535);
}

TEST_F(MappingsTest, LastSampleLiesOnTheTmaxLineForEveryTimeRange) {
    for (int item = 0; item < kTimeRangeItemCount; ++item) {
        UseTimeRangeItem(item);
        SCOPED_TRACE(item);
        EXPECT_EQ(SampleX(model, 0), 60);
        EXPECT_EQ(StepX(model, 0), 60);
        EXPECT_EQ(SampleX(model, model.SampleCount), 760);
        EXPECT_EQ(StepX(model, model.SampleCount), 760);
    }
}

// In exact arithmetic both sample mappings agree; in extended arithmetic they part by one
// column where the exact column ends in .5, which happens only for 4 ms and 8 ms.
TEST_F(MappingsTest, SampleAndStepColumnsDifferOnlyAtFourAndEightMilliseconds) {
    struct Difference {
        int item, sample, sampleX, stepX;
        bool operator==(const Difference&) const = default;
    };
    std::vector<Difference> found;
    for (int item = 0; item < kTimeRangeItemCount; ++item) {
        UseTimeRangeItem(item);
        for (int i = 0; i <= model.SampleCount; ++i) {
            const int sampleX = SampleX(model, i);
            const int stepX = StepX(model, i);
            if (sampleX != stepX) {
                EXPECT_TRUE(item == 4 || item == 8) << item;
                EXPECT_EQ(std::abs(sampleX - stepX), 1) << item << " " << i;
                found.push_back({item, i, sampleX, stepX});
            }
        }
    }
    // 700 pixels over 40 samples make 17.5 each, so sample 7 falls exactly on 60 + 122.5 = 182.5;
    // with 80 samples, sample 14 does. These four must be among the differences found, which may
    // hold more.
    for (const Difference& known : {Difference{4, 7, 183, 182}, Difference{4, 19, 392, 393},
                                    Difference{8, 14, 183, 182}, Difference{8, 38, 392, 393}})
        EXPECT_NE(std::find(found.begin(), found.end(), known), found.end())
            << known.item << " " << known.sample;
}

TEST_F(MappingsTest, SampleColumns) {
    struct Case {
        int item;
        std::vector<int> firstColumns;
    };
    // The spacing is 700 pixels divided by the sample count: 140 for item 0, 17.5 for item 4,
    // where the halves listed here go up, 14 for item 5 and 7 for item 10.
    const std::vector<Case> cases{
        {0, {60, 200, 340, 480, 620, 760}},
        {4, {60, 78, 95, 113, 130, 148, 165, 183}},
        {5, {60, 74, 88, 102}},
        {10, {60, 67, 74, 81}},
    };
    for (const Case& c : cases) {
        UseTimeRangeItem(c.item);
        for (std::size_t i = 0; i < c.firstColumns.size(); ++i)
            EXPECT_EQ(SampleX(model, static_cast<int>(i)), c.firstColumns[i])
                << "item " << c.item << " sample " << i;
    }
}

} // namespace
} // namespace kvantolab
