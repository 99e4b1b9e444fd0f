// The layout rows and the legends form one tree of uniquely named controls, each parent made
// before its children, with a gapless tab order per parent and a German name for every control
// that takes the focus.
#include "layout/accessible_names.h"
#include "layout/expanded_rows.h"
#include "layout/layout_rows.h"
#include "layout/legend_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

// Every control in creation order, the legends' panels, headings and boxes in the place of
// the row that stands for them.
std::vector<ControlRow> AllControls() {
    std::vector<ControlRow> controls;
    // Each row is copied into the vector, so a pointer that Find returns stays good only as long
    // as this vector lives.
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        controls.push_back(expanded.row);
    return controls;
}

// Walks the rows in order and returns a pointer into the caller's vector. The tests that use it
// therefore keep AllControls() in a local instead of passing a temporary. A name that no row has
// gives nullptr.
const ControlRow* Find(const std::vector<ControlRow>& controls, const std::string& name) {
    for (const ControlRow& control : controls)
        if (name == control.name)
            return &control;
    return nullptr;
}

// Lists the kinds one by one, so a kind that is not named here counts as passive. A new kind that
// can take the focus has to be added, or the tab order and accessible name tests below pass over
// its controls.
bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::EntryField || kind == ControlKind::DropDownList ||
           kind == ControlKind::CheckBox || kind == ControlKind::RadioGroup ||
           kind == ControlKind::PushButton;
}

// A radio group's items stand in its text, one a line.
int RadioItemCount(const ControlRow& group) {
    const std::string items = group.text;
    // The breaks stand between the items, so two items have one break and count as 1 + 1 = 2. An
    // empty text still counts as one item.
    return 1 + static_cast<int>(std::count(items.begin(), items.end(), '\n'));
}

TEST(ControlTree, NamesAreUnique) {
    // The window's name is in the set from the start, so a control that repeats it fails like any
    // other duplicate.
    std::set<std::string> names{kWindowName};
    for (const ControlRow& control : AllControls())
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
}

TEST(ControlTree, EveryParentIsMadeBeforeItsChildren) {
    std::set<std::string> made{kWindowName};
    for (const ControlRow& control : AllControls()) {
        // The parent is looked up before the control's own name goes in, so a control that names
        // itself as its parent fails too.
        EXPECT_TRUE(made.count(control.parent) == 1) << control.name << " in " << control.parent;
        made.insert(control.name);
    }
}

TEST(ControlTree, OnlyPanelsHaveChildren) {
    const std::vector<ControlRow> controls = AllControls();
    for (const ControlRow& control : controls) {
        // The window is a parent without a row of its own, so Find would have nothing to return
        // for it.
        if (std::string(control.parent) == kWindowName)
            continue;
        const ControlRow* parent = Find(controls, control.parent);
        ASSERT_NE(parent, nullptr) << control.name;
        EXPECT_TRUE(parent->kind == ControlKind::GroupPanel || parent->kind == ControlKind::Panel)
            << control.name;
    }
}

TEST(ControlTree, EveryControlStartsInsideItsParent) {
    const std::vector<ControlRow> controls = AllControls();
    for (const ControlRow& control : controls) {
        EXPECT_GE(control.box.x, 0) << control.name;
        EXPECT_GE(control.box.y, 0) << control.name;
        // For a child of the window Find gives nullptr, and only the lower bounds and the size are
        // checked. Elsewhere the start must lie strictly inside: in a parent 200 wide x = 199
        // passes and x = 200 fails. The far edge is not compared.
        if (const ControlRow* parent = Find(controls, control.parent)) {
            EXPECT_LT(control.box.x, parent->box.width) << control.name;
            EXPECT_LT(control.box.y, parent->box.height) << control.name;
        }
        // A label may leave its width or height at zero; the other kinds need a real box.
        if (control.kind != ControlKind::Label) {
            EXPECT_GT(control.box.width, 0) << control.name;
            EXPECT_GT(control.box.height, 0) << control.name;
        }
    }
}

TEST(ControlTree, PanelsHaveColours) {
    for (const ControlRow& control : AllControls())
        if (control.kind == ControlKind::GroupPanel || control.kind == ControlKind::Panel) {
            EXPECT_TRUE(control.colour.has_value()) << control.name;
        }
}

TEST(ControlTree, TabPositionsOfEachParentRunFromZeroWithoutGaps) {
    // Positions are gathered per parent because each parent counts its own children from zero. A
    // negative tab means that the control is no stop.
    std::map<std::string, std::vector<int>> tabs;
    for (const ControlRow& control : AllControls())
        if (control.tab >= 0)
            tabs[control.parent].push_back(control.tab);
    // Without any stop the loop below would have nothing to compare and the test would pass
    // emptily.
    ASSERT_FALSE(tabs.empty());
    for (auto& [parent, positions] : tabs) {
        // Creation order need not be tab order, hence the sort. After it position i must hold the
        // value i: 0, 2 fails at i = 1 for the gap, and 0, 1, 1 fails at i = 2 for the duplicate.
        std::sort(positions.begin(), positions.end());
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(positions[i], static_cast<int>(i)) << parent;
    }
}

TEST(ControlTree, EveryControlThatTakesTheFocusIsInTheTabOrder) {
    for (const ControlRow& control : AllControls())
        if (TakesFocus(control.kind)) {
            EXPECT_GE(control.tab, 0) << control.name;
        }
}

TEST(ControlTree, EveryEntryRuleHasOneField) {
    std::map<EntryField, int> fields;
    for (const ControlRow& control : AllControls())
        if (control.kind == ControlKind::EntryField)
            ++fields[control.entry];
    // The map's operator[] starts a missing key at 0, so a rule without a field fails just as one
    // with two fields does.
    for (EntryField field :
         {EntryField::U0, EntryField::Us, EntryField::F, EntryField::Phi, EntryField::Umax})
        EXPECT_EQ(fields[field], 1) << static_cast<int>(field);
}

// The name of a control in kAccessibleNames: a row, or the i-th button of a radio group.
bool NamesAControl(const std::vector<ControlRow>& controls, const std::string& name) {
    if (Find(controls, name) != nullptr)
        return true;
    const std::size_t item = name.rfind("_item");
    if (item == std::string::npos)
        return false;
    const ControlRow* group = Find(controls, name.substr(0, item));
    // The number begins five characters after the start of "_item". "RG_unibip_item1" splits at 9
    // into the group "RG_unibip" and the index 1.
    const int index = std::stoi(name.substr(item + 5));
    return group != nullptr && group->kind == ControlKind::RadioGroup && index >= 0 &&
           index < RadioItemCount(*group);
}

TEST(AccessibleNames, NameControlsOfTheLayoutOnce) {
    const std::vector<ControlRow> controls = AllControls();
    std::set<std::string> named;
    for (const AccessibleName& entry : kAccessibleNames) {
        EXPECT_TRUE(NamesAControl(controls, entry.controlName)) << entry.controlName;
        EXPECT_TRUE(named.insert(entry.controlName).second) << entry.controlName;
        EXPECT_FALSE(std::string(entry.name).empty()) << entry.controlName;
    }
}

TEST(AccessibleNames, ALabelThatCarriesANameLiesBesideItsControl) {
    const std::vector<ControlRow> controls = AllControls();
    for (const AccessibleName& entry : kAccessibleNames) {
        // An entry without a label has nothing on the window to compare with.
        if (entry.label == nullptr)
            continue;
        const ControlRow* label = Find(controls, entry.label);
        const ControlRow* control = Find(controls, entry.controlName);
        ASSERT_NE(label, nullptr) << entry.label;
        ASSERT_NE(control, nullptr) << entry.controlName;
        EXPECT_EQ(label->kind, ControlKind::Label) << entry.label;
        // Box positions count from the parent's corner, so the heights below can be compared only
        // when both share one parent.
        EXPECT_STREQ(label->parent, control->parent) << entry.label;
        // A control at y = 100 with a height of 24 accepts a label from y = 76 to y = 124.
        EXPECT_LE(std::abs(label->box.y - control->box.y), control->box.height) << entry.label;
    }
}

TEST(AccessibleNames, EveryControlThatTakesTheFocusHasOne) {
    std::set<std::string> named;
    for (const AccessibleName& entry : kAccessibleNames)
        named.insert(entry.controlName);
    // A legend's check box gets its name from the legend's spoken name, so those boxes count as
    // named without an entry in kAccessibleNames.
    for (const Legend& legend : kLegends)
        if (!std::string(legend.spokenName).empty())
            named.insert(legend.boxName);
    for (const ControlRow& control : AllControls()) {
        if (!TakesFocus(control.kind))
            continue;
        EXPECT_EQ(named.count(control.name), 1U) << control.name;
        // The kind stands in the loop's condition, so the body runs for radio groups alone. Such a
        // group needs a name for itself and one for each item, numbered from 0.
        for (int i = 0; control.kind == ControlKind::RadioGroup && i < RadioItemCount(control);
             ++i) {
            EXPECT_EQ(named.count(std::string(control.name) + "_item" + std::to_string(i)), 1U)
                << control.name << " item " << i;
        }
    }
}

} // namespace
