// The diagram as it comes out in pixels, its frame: grids, axes, scale texts and the overdrive
// marking.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "plot/diagram.h"
#include "plot/mappings.h"
#include "plot/qt/qt_canvas.h"
#include "plot/stages.h"
#include "plot/views.h"
#include "tests/plot/qt/diagram_picture.h"
#include "tests/plot/qt/picture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace kvantolab {
namespace {

using test::DarkPixels;
using test::DiagramPictureTest;
using test::kBothGrids;
using test::kNoGrids;
using test::PixelsOf;

// --- Grids ---------------------------------------------------------------------------------

struct LevelGridCase {
    const char* name;
    bool bipolar;
    std::uint8_t bits;
    // The complete set of silver rows expected in column 400, so an extra line fails the test as
    // much as a missing one.
    std::set<int> rows;
};

class LevelGridTest : public DiagramPictureTest,
                      public ::testing::WithParamInterface<LevelGridCase> {};

// Paints the level grid stage alone, so silver can only come from it. With U min at row 535 and U
// max at row 35, 4 bits give 15 steps of 33.3 rows: 535, 501.7 and 468.3 come out as rows 535, 502
// and 468.
TEST_P(LevelGridTest, LinesAtThePossibleValues) {
    const LevelGridCase& c = GetParam();
    ApplyBitCount(model, c.bits);
    ApplyPolarity(model, c.bipolar);
    PaintStage(DrawLevelGrid);
    std::set<int> rows;
    // One column is enough to find the lines; their full width is checked below.
    for (int y = 0; y < image.height(); ++y)
        if (At(400, y) == kSilver)
            rows.insert(y);
    EXPECT_EQ(rows, c.rows);
    for (int y : c.rows) {
        // Both ends count, so columns 60 to 759 are 700 pixels. Column 760, where the full picture
        // has its t max line, stays free.
        EXPECT_EQ(PixelsOf(image, kSilver, 60, y, 759, y), 700) << y;
        EXPECT_EQ(At(59, y), kWhite) << y;
        EXPECT_EQ(At(760, y), kWhite) << y;
    }
}

// The unipolar sets lack row 535, where the time axis lies in that polarity. Two bits leave 3
// steps of 166.7 rows, hence 368 and 202 between the ends.
INSTANTIATE_TEST_SUITE_P(Resolutions, LevelGridTest,
                         ::testing::Values(LevelGridCase{"Default",
                                                         true,
                                                         4,
                                                         {535, 502, 468, 435, 402, 368, 335, 302,
                                                          268, 235, 202, 168, 135, 102, 68, 35}},
                                           LevelGridCase{"Unipolar",
                                                         false,
                                                         4,
                                                         {502, 468, 435, 402, 368, 335, 302, 268,
                                                          235, 202, 168, 135, 102, 68, 35}},
                                           LevelGridCase{"TwoBits", true, 2, {535, 368, 202, 35}},
                                           LevelGridCase{
                                               "TwoBitsUnipolar", false, 2, {368, 202, 35}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagramPictureTest, NoLevelGridAboveSixBits) {
    // Both choices act on the same model in turn, so the second one starts from the 7-bit state.
    for (auto choose : {std::function<void()>([&] { ApplyBitCount(model, 7); }),
                        std::function<void()>([&] { ApplyLevelCount(model, 1024); })}) {
        choose();
        image.fill(Qt::white);
        // The sample grid is silver too and would spoil the count of 0, so its switch stays off.
        Draw(0, GridSwitches{true, false});
        EXPECT_EQ(PixelsOf(image, kSilver), 0) << int(model.Nbit) << " bits";
    }
}

struct SampleGridCase {
    const char* name;
    int item;
    int count;
    // The leading columns, given where the spacing is not whole: 4 ms has 40 intervals of 17.5
    // columns, so 77.5 becomes 78 and 112.5 becomes 113. Empty where the even spacing says enough.
    std::vector<int> firstColumns;
    // 0 skips the check of even spacing. Otherwise it is 700 columns divided by the number of
    // intervals, such as 700 / 5 = 140 for 0.5 ms.
    int spacing; // when the columns are evenly spaced
};

class SampleGridTest : public DiagramPictureTest,
                       public ::testing::WithParamInterface<SampleGridCase> {};

TEST_P(SampleGridTest, LinesAtTheSamplingInstants) {
    const SampleGridCase& c = GetParam();
    // Has to come before PaintStage, which recomputes the model for the chosen range.
    UseTimeRangeItem(c.item);
    PaintStage(DrawSampleGrid);
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (At(x, 300) == kSilver)
            columns.push_back(x);
    // Ends the test on a wrong count, because the checks below index into the columns found.
    ASSERT_EQ(static_cast<int>(columns.size()), c.count);
    EXPECT_EQ(columns.back(), 760);
    for (std::size_t i = 0; i < c.firstColumns.size(); ++i)
        EXPECT_EQ(columns[i], c.firstColumns[i]) << i;
    for (std::size_t i = 0; c.spacing > 0 && i < columns.size(); ++i)
        EXPECT_EQ(columns[i], 60 + c.spacing * static_cast<int>(i)) << i;
    for (int x : columns) {
        // Rows 36 to 535 are 500 pixels: a line includes the U min row but stops one short of the
        // U max row.
        EXPECT_EQ(PixelsOf(image, kSilver, x, 36, x, 535), 500) << x;
        EXPECT_EQ(At(x, 35), kWhite) << x;
        EXPECT_EQ(At(x, 536), kWhite) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TimeRanges, SampleGridTest,
    ::testing::Values(SampleGridCase{"HalfMillisecond", 0, 6, {60, 200, 340, 480, 620, 760}, 140},
                      SampleGridCase{
                          "FourMilliseconds", 4, 41, {60, 78, 95, 113, 130, 148, 165, 183}, 0},
                      SampleGridCase{"Default", 5, 51, {}, 14},
                      SampleGridCase{"TenMilliseconds", 10, 101, {}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Frame ---------------------------------------------------------------------------------

TEST_F(DiagramPictureTest, DefaultFrame) {
    // With both grids on, the checks of black and silver also tell which line lies on top where
    // two of them meet.
    Draw(0, kBothGrids);
    // Time axis in the zero row, ending in the tip of its arrow.
    EXPECT_EQ(PixelsOf(image, kBlack, 50, 302, 780, 302), 731);
    // The count alone would also pass for a longer line, so the pixels just beyond both ends must
    // be white.
    EXPECT_EQ(At(49, 302), kWhite);
    EXPECT_EQ(At(781, 302), kWhite);
    // U min and U max ticks; the level grid shows past their ends.
    for (int y : {535, 35}) {
        // The tick starts ten columns left of the voltage axis and hides columns 60 to 69 of the
        // level line in its row.
        EXPECT_EQ(PixelsOf(image, kBlack, 50, y, 69, y), 20) << y;
        EXPECT_EQ(At(49, y), kWhite) << y;
        EXPECT_EQ(At(70, y), kSilver) << y;
    }
    // Voltage axis from 10 rows below U min up to its arrow tip in row 5.
    EXPECT_EQ(PixelsOf(image, kBlack, 60, 5, 60, 545), 541);
    EXPECT_EQ(At(60, 4), kWhite);
    EXPECT_EQ(At(60, 546), kWhite);
    // Arrow heads: from the tip, without their far end.
    for (auto [x, y, on] : std::vector<std::tuple<int, int, bool>>{{779, 301, true},
                                                                   {775, 297, true},
                                                                   {774, 296, false},
                                                                   {779, 303, true},
                                                                   {775, 307, true},
                                                                   {774, 308, false},
                                                                   {59, 6, true},
                                                                   {55, 10, true},
                                                                   {54, 11, false},
                                                                   {61, 6, true},
                                                                   {65, 10, true},
                                                                   {66, 11, false}})
        EXPECT_EQ(At(x, y), on ? kBlack : kWhite) << x << ", " << y;
    // The level lines under everything; the one of 0 V lies under the time axis.
    for (int y : {535, 502, 468, 435, 402, 368, 335, 268, 235, 202, 168, 135, 102, 68, 35})
        EXPECT_EQ(At(400, y), kSilver) << y;
    // t max line.
    EXPECT_EQ(PixelsOf(image, kBlack, 760, 25, 760, 549), 525);
    EXPECT_EQ(At(760, 24), kWhite);
    EXPECT_EQ(At(760, 550), kWhite);
}

// Asks for dark pixels where a text belongs and for none elsewhere in the margins; the shapes of
// the glyphs are not checked.
TEST_F(DiagramPictureTest, ScaleTextsSitOnTheirLines) {
    Draw(0, kBothGrids);
    // The cells of U max, 0 and U min, each from 6 rows above its line to 6 below.
    for (int row : {35, 302, 535})
        EXPECT_GT(DarkPixels(image, 10, row - 6, 49, row + 6), 10) << row;
    // The empty zones fill the gaps between the cells: rows 29 to 41, 296 to 308 and 529 to 541
    // hold text, which leaves 0 to 28, 42 to 295, 309 to 528 and 542 to 594.
    EXPECT_EQ(DarkPixels(image, 0, 0, 49, 28), 0);
    EXPECT_EQ(DarkPixels(image, 0, 42, 49, 295), 0);
    EXPECT_EQ(DarkPixels(image, 0, 309, 49, 528), 0);
    EXPECT_EQ(DarkPixels(image, 0, 542, 49, 594), 0);
    // "Zeit" right of the arrow, 8 rows above the axis.
    EXPECT_GT(DarkPixels(image, 790, 294, 819, 306), 10);
    // Column 785 lies beyond the arrow tip in column 780, so the axis itself does not count as
    // text.
    EXPECT_EQ(DarkPixels(image, 785, 0, 819, 293), 0);
    EXPECT_EQ(DarkPixels(image, 785, 307, 819, 594), 0);
}

// Without negative values the zero row falls on the U min row, so the axis and its text move from
// row 302 to row 535.
TEST_F(DiagramPictureTest, UnipolarTimeAxisLiesOnTheUminTick) {
    ApplyPolarity(model, false);
    Draw(0, kBothGrids);
    // The same 731 columns as the bipolar axis; the U min tick, columns 50 to 69, merges into it.
    EXPECT_EQ(PixelsOf(image, kBlack, 50, 535, 780, 535), 731);
    EXPECT_EQ(At(400, 302), kSilver); // a level line, no axis
    EXPECT_EQ(DarkPixels(image, 0, 296, 49, 308), 0);
    EXPECT_GT(DarkPixels(image, 10, 529, 49, 541), 10);
}

// --- Overdrive marking ---------------------------------------------------------------------

struct OverdriveCase {
    const char* name;
    // Changes the default model before Draw recomputes it.
    std::function<void(TSignalModel&)> setUp;
    // Whether a band is expected over the U max row; false demands that no orange shows there at
    // all.
    bool above;
    bool below;
};

class OverdriveMarkingTest : public DiagramPictureTest,
                             public ::testing::WithParamInterface<OverdriveCase> {};

TEST_P(OverdriveMarkingTest, HatchedBands) {
    const OverdriveCase& c = GetParam();
    c.setUp(model);
    Draw(0, kBothGrids);
    // Compared only after Draw, which recomputes the model from what setUp changed.
    EXPECT_EQ(model.Overdriven, c.above || c.below);
    if (c.above) {
        // Outline from row 0 down to the U max row; hatch lines with gaps between them.
        EXPECT_EQ(PixelsOf(image, kOrange, 61, 0, 759, 0), 699);
        // Starts at column 70 because the black U max tick covers this row up to column 69.
        EXPECT_EQ(PixelsOf(image, kOrange, 70, 35, 759, 35), 690);
        EXPECT_EQ(PixelsOf(image, kOrange, 759, 0, 759, 35), 36);
        // The inside measures 698 by 34, or 23732 pixels. More than 2966 orange and more than
        // 11866 white ones rule out an empty and a solid band without fixing the exact hatch
        // pattern.
        EXPECT_GT(PixelsOf(image, kOrange, 61, 1, 758, 34), 698 * 34 / 8);
        EXPECT_GT(PixelsOf(image, kWhite, 61, 1, 758, 34), 698 * 34 / 2);
        // The band ends in column 759 and must not spill over the t max line or the margin beside
        // it.
        EXPECT_EQ(PixelsOf(image, kOrange, 760, 0, 819, 36), 0);
    } else {
        EXPECT_EQ(PixelsOf(image, kOrange, 0, 0, 819, 35), 0);
    }
    if (c.below) {
        // The lower band spans rows 536 to 574, 39 in all, so its inside is 38 rows high where
        // that of the upper one is 34.
        EXPECT_EQ(PixelsOf(image, kOrange, 61, 574, 759, 574), 699);
        EXPECT_EQ(PixelsOf(image, kOrange, 759, 536, 759, 574), 39);
        EXPECT_GT(PixelsOf(image, kOrange, 61, 536, 758, 573), 698 * 38 / 8);
        EXPECT_GT(PixelsOf(image, kWhite, 61, 536, 758, 573), 698 * 38 / 2);
        EXPECT_EQ(At(400, 575), kWhite);
    } else {
        EXPECT_EQ(PixelsOf(image, kOrange, 0, 535, 819, 594), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, OverdriveMarkingTest,
    ::testing::Values(OverdriveCase{"AboveOnly", [](TSignalModel& m) { m.Uo = 5; }, true, false},
                      OverdriveCase{"BelowOnly", [](TSignalModel& m) { m.Uo = -5; }, false, true},
                      OverdriveCase{"Both", [](TSignalModel& m) { m.Umax = 5; }, true, true},
                      OverdriveCase{"UnipolarNegativeHalfWaves",
                                    [](TSignalModel& m) { ApplyPolarity(m, false); }, false, true},
                      // SigMax exceeds U max, but not within the 0.5 ms shown.
                      OverdriveCase{"ShownStretchInRange",
                                    [](TSignalModel& m) {
                                        // At 100 Hz a period takes 10 ms, so 0.5 ms shows a
                                        // twentieth of it. The same U max of 5 overdrives the
                                        // signal in the case "Both".
                                        m.Freq = 100;
                                        m.Tmax = TmaxOfTimeRangeItem(0);
                                        m.Umax = 5;
                                    },
                                    false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvantolab
