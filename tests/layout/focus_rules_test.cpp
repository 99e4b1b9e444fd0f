// The focus rules as data: the tab ring of the window's 18 stops in the window's order, the
// controls a press gives the focus to, Enter as Tab.
#include "layout/expanded_rows.h"
#include "layout/focus_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

std::vector<std::string> Strings(const std::vector<const char*>& names) {
    return {names.begin(), names.end()};
}

// The panels in their order, each panel's children in theirs: the source panel's fields and
// time range, the converter's polarity, U max and lists, the grid boxes and the legends' boxes
// in their panels' order, the button last.
TEST(FocusRules, TheTabRingHasTheWindowsEighteenStops) {
    EXPECT_EQ(
        Strings(TabRingNames()),
        (std::vector<std::string>{"E_u0", "E_us", "E_f", "E_phi", "CB_tmax", "RG_unibip", "E_umax",
                                  "CB_nbit", "CB_n", "CB_tabt", "CB_udisk", "CB_quant1",
                                  "CB_quant2", "CB_2", "CB_1", "CB_3", "CB_4", "B_ende"}));
}

TEST(FocusRules, APressGivesTheFocusToTheControlsOfTheRingOnly) {
    const std::vector<std::string> takers = Strings(PressTakerNames());
    const std::vector<std::string> ring = Strings(TabRingNames());
    EXPECT_EQ(std::set<std::string>(takers.begin(), takers.end()),
              std::set<std::string>(ring.begin(), ring.end()));
    EXPECT_EQ(takers.size(), ring.size());
    for (const ExpandedRow& expanded : ExpandedLayoutRows()) {
        const ControlKind kind = expanded.row.kind;
        const bool passive = kind == ControlKind::Label || kind == ControlKind::Panel ||
                             kind == ControlKind::GroupPanel;
        EXPECT_EQ(TakesFocus(kind), !passive) << expanded.row.name;
    }
}

TEST(FocusRules, EnterMovesAsTab) {
    EXPECT_TRUE(kEnterMovesAsTab);
}

} // namespace
