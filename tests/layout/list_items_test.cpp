// The lists of the layout: every list has its items, and each item's text reads as the value
// it selects.
#include "layout/layout_rows.h"
#include "layout/list_items.h"
#include "model/admissible_values.h"
#include "model/parse_number.h"
#include "model/real_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace kvantolab;

// The digits of a text, without the spaces and the points that separate thousands.
std::string Digits(const std::string& text) {
    // Keeping only the digits makes "16.384" and "16384" equal, so the value can be compared apart
    // from its layout.
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

TEST(ListItems, EveryListShowsItsItemsAndSelectsOne) {
    int lists = 0;
    for (const ControlRow& row : kLayoutRows) {
        if (row.kind != ControlKind::DropDownList) {
            // Only drop-down lists may refer to items; on another kind of control the reference
            // would have no use.
            EXPECT_EQ(row.items, ListItems::None) << row.name;
            continue;
        }
        ++lists;
        const int count = static_cast<int>(ListItemTexts(row.items).size());
        EXPECT_GT(count, 0) << row.name;
        // The selected index must point at an existing item, so a list never starts without a
        // choice.
        EXPECT_GE(row.selected, 0) << row.name;
        EXPECT_LT(row.selected, count) << row.name;
        EXPECT_GE(row.rowsShown, 1) << row.name;
        // The opened list may not show more rows than it has items.
        EXPECT_LE(row.rowsShown, count) << row.name;
    }
    // The fixed count also catches a list dropped from the layout, which the checks in the loop
    // would not notice.
    EXPECT_EQ(lists, 3);
}

TEST(ListItems, CountsFollowTheModelsTables) {
    EXPECT_TRUE(ListItemTexts(ListItems::None).empty());
    EXPECT_EQ(ListItemTexts(ListItems::TimeRange).size(),
              static_cast<std::size_t>(kTimeRangeItemCount));
    // Bits and levels are two readings of the same table, so both lists need one item for each of
    // its entries.
    EXPECT_EQ(ListItemTexts(ListItems::BitCount).size(), kResolutions.size());
    EXPECT_EQ(ListItemTexts(ListItems::LevelCount).size(), kResolutions.size());
}

TEST(ListItems, TimeRangeItemsReadAsTheirRangeInMilliseconds) {
    const std::vector<const char*> texts = ListItemTexts(ListItems::TimeRange);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The text is read with the program's own number parser, so it must be written in a form
        // that the parser accepts.
        const Real ms = ParseNumber(texts[i]).value;
        // The model's range is in seconds and the item's text in milliseconds, hence the factor
        // 1000.
        const Real tmax = TmaxOfTimeRangeItem(static_cast<int>(i)) * 1000;
        // The allowed error is relative, one part in 10 to the power of 12: for 5 ms it is 5e-12
        // ms. This absorbs the rounding of the multiplication.
        EXPECT_LE(Fabs(ms - tmax) * 1000000000000, tmax) << texts[i];
    }
}

TEST(ListItems, ResolutionItemsReadAsBitsAndTwoToTheBits) {
    const std::vector<const char*> bitTexts = ListItemTexts(ListItems::BitCount);
    const std::vector<const char*> levelTexts = ListItemTexts(ListItems::LevelCount);
    // Item i of both lists has to belong to entry i of the table, so a list in another order fails
    // here.
    for (std::size_t i = 0; i < kResolutions.size(); ++i) {
        const int bits = kResolutions[i].bits;
        EXPECT_NE(std::string(bitTexts[i]).find(" Bit"), std::string::npos) << bitTexts[i];
        EXPECT_EQ(Digits(bitTexts[i]), std::to_string(bits)) << bitTexts[i];
        // The shift is done in 64 bits, and 4 bits must read as 16 levels.
        EXPECT_EQ(Digits(levelTexts[i]), std::to_string(std::int64_t{1} << bits)) << levelTexts[i];
    }
}

TEST(ListItems, PointsSeparateThousandsOfTheLevelCount) {
    for (const char* text : ListItemTexts(ListItems::LevelCount)) {
        const std::string item = text;
        // The padding around the number is cut off first, because the positions below are counted
        // from its last digit.
        const std::size_t first = item.find_first_not_of(' ');
        const std::size_t last = item.find_last_not_of(' ');
        const std::string number = item.substr(first, last - first + 1);
        // From the right: groups of three digits, each after a point.
        for (std::size_t i = 0; i < number.size(); ++i) {
            const std::size_t fromRight = number.size() - 1 - i;
            // Each group of three digits and its point take four places. In "16.384" the point is
            // 3 from the right, and in "1.048.576" the points are at 3 and 7, all leaving 3 when
            // divided by 4. The comparison works both ways, so a missing point fails as well as a
            // misplaced one.
            EXPECT_EQ(number[i] == '.', fromRight % 4 == 3) << text;
        }
    }
}

} // namespace
