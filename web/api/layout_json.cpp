#include "web/api/layout_json.h"

#include "layout/accessible_names.h"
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

void WriteColour(JsonWriter& json, const std::optional<Rgb>& colour) {
    if (!colour) {
        json.Null();
        return;
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->r, colour->g, colour->b);
    json.Text(text);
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
    return "";
}

// The German accessible name of a control of the table, or none.
const char* AccessibleNameOf(std::string_view control) {
    for (const AccessibleName& entry : kAccessibleNames)
        if (control == entry.controlName)
            return entry.name;
    return nullptr;
}

void WriteName(JsonWriter& json, const char* name) {
    if (name != nullptr)
        json.Text(name);
    else
        json.Null();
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
    return RuleOf(row.entry).lower < 0 ? "text" : "decimal";
}

void WriteRow(JsonWriter& json, const ExpandedRow& expanded) {
    const ControlRow& row = expanded.row;
    json.BeginObject();
    json.Key("name").Text(row.name);
    json.Key("parent").Text(row.parent);
    json.Key("kind").Text(KindName(row.kind));
    json.Key("x").Integer(row.box.x);
    json.Key("y").Integer(row.box.y);
    json.Key("width").Integer(row.box.width);
    json.Key("height").Integer(row.box.height);
    json.Key("text").Text(row.text);
    json.Key("colour");
    WriteColour(json, row.colour);
    json.Key("textColour");
    WriteColour(json, expanded.textColour);
    json.Key("tab").Integer(row.tab);
    json.Key("selected").Integer(expanded.viewBit != 0 ? expanded.viewBit : row.selected);
    json.Key("accessibleName");
    WriteName(json, RowAccessibleName(expanded));
    // A radio group's buttons are named "<group>_item<i>" in the table.
    json.Key("itemNames").BeginArray();
    for (int item = 0; row.kind == ControlKind::RadioGroup && item < 2; ++item)
        WriteName(json, AccessibleNameOf(std::string(row.name) + "_item" + std::to_string(item)));
    json.EndArray();
    json.Key("items").BeginArray();
    for (const char* item : ListItemTexts(row.items))
        json.Text(item);
    json.EndArray();
    json.Key("keyboard");
    if (row.kind == ControlKind::EntryField)
        json.Text(Keyboard(row));
    else
        json.Null();
    json.Key("viewBit").Integer(expanded.viewBit);
    json.EndObject();
}

void WriteNames(JsonWriter& json, const std::vector<const char*>& names) {
    json.BeginArray();
    for (const char* name : names)
        json.Text(name);
    json.EndArray();
}

} // namespace

void WriteLayoutRows(JsonWriter& json) {
    json.BeginArray();
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        WriteRow(json, expanded);
    json.EndArray();
}

void WriteFocusRules(JsonWriter& json) {
    json.BeginObject();
    json.Key("ring");
    WriteNames(json, TabRingNames());
    json.Key("pressTakers");
    WriteNames(json, PressTakerNames());
    json.Key("enterMovesAsTab").Bool(kEnterMovesAsTab);
    json.EndObject();
}

} // namespace kvantolab::web
