// The window's layout for the page: every control of the layout table (layout/layout_rows.h),
// the legend panels expanded in their place, as JSON that the page builds its elements from.
#include "web/api/kv_export.h"

#include "layout/accessible_names.h"
#include "layout/layout_rows.h"
#include "layout/legend_rows.h"
#include "layout/list_items.h"
#include "plot/views.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace kvantolab;

std::string Quoted(const char* text) {
    std::string quoted = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\')
            quoted += '\\';
        if (*c == '\n')
            quoted += "\\n";
        else
            quoted += *c;
    }
    return quoted + '"';
}

std::string Colour(const std::optional<Rgb>& colour) {
    if (!colour)
        return "null";
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour->r, colour->g, colour->b);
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
        return "legends";
    }
    return "";
}

// The German accessible name of a control of the table, or null where it has none.
std::string AccessibleNameOf(std::string_view control) {
    for (const AccessibleName& entry : kAccessibleNames)
        if (control == entry.controlName)
            return Quoted(entry.name);
    return "null";
}

// The names of a radio group's buttons, "<group>_item<i>" in the table.
std::string ItemNames(const char* group) {
    std::string json = "[";
    for (int item = 0; item < 2; ++item) {
        const std::string name = std::string(group) + "_item" + std::to_string(item);
        json += (item > 0 ? "," : "") + AccessibleNameOf(name);
    }
    return json + "]";
}

std::string Row(const char* name, const char* parent, const char* kind, Box box, const char* text,
                const std::optional<Rgb>& colour, std::optional<Rgb> textColour, int tab,
                ListItems items, int selected, const std::string& accessibleName) {
    std::string json =
        "{\"name\":" + Quoted(name) + ",\"parent\":" + Quoted(parent) + ",\"kind\":\"" + kind +
        "\",\"x\":" + std::to_string(box.x) + ",\"y\":" + std::to_string(box.y) +
        ",\"width\":" + std::to_string(box.width) + ",\"height\":" + std::to_string(box.height) +
        ",\"text\":" + Quoted(text) + ",\"colour\":" + Colour(colour) +
        ",\"textColour\":" + Colour(textColour) + ",\"tab\":" + std::to_string(tab) +
        ",\"selected\":" + std::to_string(selected) + ",\"accessibleName\":" + accessibleName +
        ",\"itemNames\":" + (std::string_view(kind) == "radio" ? ItemNames(name) : "[]") +
        ",\"items\":[";
    bool first = true;
    for (const char* item : ListItemTexts(items)) {
        json += (first ? "" : ",") + Quoted(item);
        first = false;
    }
    return json + "]}";
}

Rgb ViewColour(std::uint8_t bit) {
    for (const View& view : kViews)
        if (view.bit == bit)
            return view.colour;
    return kBlack;
}

std::string LayoutJson() {
    std::string json = "[";
    const auto add = [&](const std::string& row) { json += (json.size() > 1 ? ",\n" : "") + row; };
    for (const ControlRow& row : LayoutRows()) {
        if (row.kind != ControlKind::LegendPanels) {
            add(Row(row.name, row.parent, KindName(row.kind), row.box, row.text, row.colour, {},
                    row.tab, row.items, row.selected, AccessibleNameOf(row.name)));
            continue;
        }
        for (const Legend& legend : kLegends) {
            add(Row(legend.panelName, row.parent, "panel", legend.panel, "", ViewColour(legend.bit),
                    {}, legend.tab, ListItems::None, 0, "null"));
            add(Row(legend.labelName, legend.panelName, "label",
                    {legend.labelX, legend.labelY, 0, 13}, legend.heading, {}, legend.textColour,
                    -1, ListItems::None, 0, "null"));
            add(Row(legend.boxName, legend.panelName, "check", legend.box, legend.caption, {},
                    legend.textColour, 0, ListItems::None, legend.bit, Quoted(legend.spokenName)));
        }
    }
    return json + "]";
}

} // namespace

// The layout as a JSON array of rows: name, parent, kind, x, y, width, height, text, colour,
// textColour, tab, selected (a legend box: its view's bit), accessibleName (null for none),
// itemNames (a radio group's buttons' accessible names), items.
KV_EXPORT const char* kv_layout_json() {
    static const std::string json = LayoutJson();
    return json.c_str();
}

// The accessible name of the diagram.
KV_EXPORT const char* kv_diagram_accessible_name() {
    return kDiagramAccessibleName;
}
