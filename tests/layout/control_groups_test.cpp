// The groups of the controls: every control that shows something or takes the focus is in one
// group, the frames that only arrange the window in none; the groups as the window shows them.
#include "layout/control_groups.h"

#include "layout/focus_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

// Maps each row's name to its group for the tests below. Names act as keys, so if two rows shared
// one, the later row would decide.
std::map<std::string, ControlGroup> Groups() {
    std::map<std::string, ControlGroup> groups;
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        groups[expanded.row.name] = GroupOf(expanded);
    return groups;
}

TEST(ControlGroups, TheFramesAloneBelongToNoGroup) {
    const std::set<std::string> frames{"P_ut",   "P_abtast", "P_ad",   "P_wahl",
                                       "Panel1", "Panel2",   "Panel3", "Panel6"};
    // Comparing the two truth values checks both directions at once: a frame must have no group,
    // and a control that is not listed as a frame must have one. "Panel4", for instance, is not in
    // the list and so needs a group.
    for (const auto& [name, group] : Groups())
        EXPECT_EQ(group == ControlGroup::None, frames.count(name) == 1) << name;
}

TEST(ControlGroups, EveryControlThatTakesTheFocusIsInAGroup) {
    const std::map<std::string, ControlGroup> groups = Groups();
    for (const char* name : TabRingNames())
        EXPECT_NE(groups.at(name), ControlGroup::None) << name;
}

TEST(ControlGroups, EachGroupHoldsWhatTheWindowShowsTogether) {
    const std::map<std::string, ControlGroup> groups = Groups();
    // A group with a sample of its controls; the lists need not be complete.
    struct Case {
        ControlGroup group;
        std::vector<const char*> members;
    };
    for (const Case& c : {
             Case{ControlGroup::Diagram, {"P_tmin", "P_tmax"}},
             Case{ControlGroup::Signal, {"Label10", "E_u0", "E_us", "E_f", "E_phi", "Label6"}},
             Case{ControlGroup::TimeRange, {"Label20", "Label19", "CB_tmax"}},
             Case{ControlGroup::Sampling, {"Label2", "Label3"}},
             Case{ControlGroup::Converter,
                  {"RG_unibip", "E_umax", "L_umin", "P_ueber", "CB_nbit", "CB_n", "L_duq"}},
             Case{ControlGroup::Views,
                  {"P_quant1", "Label13", "CB_quant1", "Panel4", "CB_1", "Panel5", "CB_4"}},
             Case{ControlGroup::Grids, {"Label22", "CB_tabt", "L_qrast", "CB_udisk"}},
             Case{ControlGroup::Figures, {"L_ueff", "L_uqeff", "L_sn1", "L_sn2", "L_sn3"}},
             Case{ControlGroup::End, {"B_ende"}},
         })
        for (const char* member : c.members)
            EXPECT_EQ(groups.at(member), c.group) << member;
}

TEST(ControlGroups, TheOrderNamesEveryGroupOnceAndEachGroupHasRows) {
    std::set<std::string> names;
    // Goes through the order itself, so a group listed without any control fails at the row count.
    for (const ControlGroup group : kGroupOrder) {
        EXPECT_NE(group, ControlGroup::None);
        names.insert(GroupName(group));
        int rows = 0;
        for (const ExpandedRow& expanded : ExpandedLayoutRows())
            rows += GroupOf(expanded) == group ? 1 : 0;
        EXPECT_GT(rows, 0) << GroupName(group);
    }
    // The set drops repeated names. A group listed twice, or two groups with one name, would leave
    // fewer names than entries in the order.
    EXPECT_EQ(names.size(), kGroupOrder.size());
    EXPECT_EQ(std::string(GroupName(kGroupOrder.front())), "diagram");
    EXPECT_EQ(std::string(GroupName(kGroupOrder[1])), "signal");
    EXPECT_EQ(std::string(GroupName(kGroupOrder.back())), "end");
}

} // namespace
