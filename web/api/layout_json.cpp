/*
 * Turns the window's layout tables into the JSON from which the page builds its controls.
 * LayoutRows passes each expanded row to Row, which gathers geometry, texts, colours and
 * accessible names with the small helpers above it; GroupOrder and FocusRules add the order of the
 * groups and the focus behaviour. A missing colour, accessible name, keyboard or group is written
 * as null, so the rows all have the same members. Nothing is kept between calls.
 */
#include "web/api/layout_json.h"

#include "layout/accessible_names.h"
#include "layout/control_groups.h"
#include "layout/expanded_rows.h"
#include "layout/focus_rules.h"
#include "layout/list_items.h"
#include "model/entry_check.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace kvantolab::web {

namespace {

Json Colour(const std::optional<Rgb>& colour) {
    if (!colour)
        return nullptr;
    // Room for seven characters and the closing zero: r 255, g 128, b 0 gives #ff8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->r, colour->g, colour->b);
    return text;
}

const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupPanel:
        return "group";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Label:
        return "label";
    case ControlKind::EntryField:
        return "entry";
    case ControlKind::DropDownList:
        return "list";
    case ControlKind::CheckBox:
        return "check";
    case ControlKind::RadioGroup:
        return "radio";
    case ControlKind::PushButton:
        return "button";
    case ControlKind::LegendPanels:
        break;
    }
    // LegendPanels ends here with the empty text. The switch has no default, so a compiler can
    // warn when a new kind is not handled.
    return "";
}

// The German accessible name of a control of the table, or none.
const char* AccessibleNameOf(std::string_view control) {
    for (const AccessibleName& entry : kAccessibleNames)
        if (control == entry.controlName)
            return entry.name;
    return nullptr;
}

// A null pointer has to be turned into JSON null here, because Json would try to build a string
// from it.
Json Name(const char* name) {
    return name != nullptr ? Json(name) : Json(nullptr);
}

// The accessible name of a row: a legend box is named in its legend, the other legend rows not.
const char* RowAccessibleName(const ExpandedRow& expanded) {
    if (expanded.legend != nullptr)
        return expanded.viewBit != 0 ? expanded.legend->spokenName : nullptr;
    return AccessibleNameOf(expanded.row.name);
}

// A field that takes negative numbers is typed on the full keyboard: a decimal keypad may lack
// the minus sign.
const char* Keyboard(const ControlRow& row) {
    // A lower limit of 0 still gives the decimal keypad; only a limit below it needs the minus
    // sign.
    return RuleOf(row.entry).lower < 0 ? "text" : "decimal";
}

Json Row(const ExpandedRow& expanded) {
    const ControlRow& row = expanded.row;
    // A radio group's buttons are named "<group>_item<i>" in the table.
    Json itemNames = Json::array();
    // The kind is tested in the loop's condition, so other rows keep an empty array. A group G
    // looks up G_item0 and G_item1, and a name that is not in the table gives null.
    for (int item = 0; row.kind == ControlKind::RadioGroup && item < 2; ++item)
        itemNames.push_back(
            Name(AccessibleNameOf(std::string(row.name) + "_item" + std::to_string(item))));
    Json items = Json::array();
    for (const char* item : ListItemTexts(row.items))
        items.push_back(item);
    // The list of name and value pairs becomes one object with its members in this order. A legend
    // box reports its view bit as "selected" too, in place of the row's own value.
    return {{"name", row.name},
            {"parent", row.parent},
            {"kind", KindName(row.kind)},
            {"x", row.box.x},
            {"y", row.box.y},
            {"width", row.box.width},
            {"height", row.box.height},
            {"text", row.text},
            {"colour", Colour(row.colour)},
            {"textColour", Colour(expanded.textColour)},
            {"tab", row.tab},
            {"selected", expanded.viewBit != 0 ? expanded.viewBit : row.selected},
            {"accessibleName", Name(RowAccessibleName(expanded))},
            {"itemNames", itemNames},
            {"items", items},
            {"keyboard", row.kind == ControlKind::EntryField ? Json(Keyboard(row)) : Json(nullptr)},
            {"viewBit", expanded.viewBit},
            {"group", GroupOf(expanded) != ControlGroup::None ? Json(GroupName(GroupOf(expanded)))
                                                              : Json(nullptr)}};
}

} // namespace

Json LayoutRows() {
    Json rows = Json::array();
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        rows.push_back(Row(expanded));
    return rows;
}

Json GroupOrder() {
    Json groups = Json::array();
    for (const ControlGroup group : kGroupOrder)
        groups.push_back(GroupName(group));
    return groups;
}

Json FocusRules() {
    return {{"ring", TabRingNames()},
            {"pressTakers", PressTakerNames()},
            {"enterMovesAsTab", kEnterMovesAsTab}};
}

} // namespace kvantolab::web
