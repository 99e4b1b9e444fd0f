#pragma once

// The window's controls in groups of what they are about, in the order in which a screen too
// narrow for the whole window shows them one under another: the diagram with its time panels,
// the signal's fields, the time range, the sampling panel, the converter, the views' legends,
// the grids, the signal-to-noise figures, "Beenden". Every row of the layout (the legends
// expanded) belongs to one group, but the frames that only arrange the window: the group
// panels and the separator panels.

#include "layout/expanded_rows.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kvantolab {

enum class ControlGroup {
    None, // a frame of the window's own arrangement
    Diagram,
    Signal,
    TimeRange,
    Sampling,
    Converter,
    Views,
    Grids,
    Figures,
    End,
};

// The groups in the order they are shown one under another.
inline constexpr std::array kGroupOrder{
    ControlGroup::Diagram,  ControlGroup::Signal,    ControlGroup::TimeRange,
    ControlGroup::Sampling, ControlGroup::Converter, ControlGroup::Views,
    ControlGroup::Grids,    ControlGroup::Figures,   ControlGroup::End,
};

// A group's name for a front end.
constexpr const char* GroupName(ControlGroup group) {
    switch (group) {
    case ControlGroup::None:
        return "";
    case ControlGroup::Diagram:
        return "diagram";
    case ControlGroup::Signal:
        return "signal";
    case ControlGroup::TimeRange:
        return "timeRange";
    case ControlGroup::Sampling:
        return "sampling";
    case ControlGroup::Converter:
        return "converter";
    case ControlGroup::Views:
        return "views";
    case ControlGroup::Grids:
        return "grids";
    case ControlGroup::Figures:
        return "figures";
    case ControlGroup::End:
        return "end";
    }
    return "";
}

struct GroupOfControl {
    const char* controlName;
    ControlGroup group;
};

// The group of every row of the layout table but the legends, which are all of the views.
inline constexpr std::array<GroupOfControl, 51> kControlGroups{{
    {"P_ut", ControlGroup::None},           {"P_abtast", ControlGroup::None},
    {"P_ad", ControlGroup::None},           {"P_wahl", ControlGroup::None},
    {"P_tmin", ControlGroup::Diagram},      {"P_tmax", ControlGroup::Diagram},
    {"B_ende", ControlGroup::End},          {"Label10", ControlGroup::Signal},
    {"Label9", ControlGroup::Signal},       {"E_u0", ControlGroup::Signal},
    {"Label8", ControlGroup::Signal},       {"E_us", ControlGroup::Signal},
    {"Label7", ControlGroup::Signal},       {"E_f", ControlGroup::Signal},
    {"Label6", ControlGroup::Signal},       {"E_phi", ControlGroup::Signal},
    {"Label20", ControlGroup::TimeRange},   {"Label19", ControlGroup::TimeRange},
    {"CB_tmax", ControlGroup::TimeRange},   {"Label2", ControlGroup::Sampling},
    {"Label3", ControlGroup::Sampling},     {"Label4", ControlGroup::Converter},
    {"RG_unibip", ControlGroup::Converter}, {"Label12", ControlGroup::Converter},
    {"Label5", ControlGroup::Converter},    {"E_umax", ControlGroup::Converter},
    {"L_umin", ControlGroup::Converter},    {"L_aufl", ControlGroup::Converter},
    {"Label17", ControlGroup::Converter},   {"CB_nbit", ControlGroup::Converter},
    {"Label14", ControlGroup::Converter},   {"Label18", ControlGroup::Converter},
    {"CB_n", ControlGroup::Converter},      {"Label15", ControlGroup::Converter},
    {"L_stufe", ControlGroup::Converter},   {"Label16", ControlGroup::Converter},
    {"L_duq", ControlGroup::Converter},     {"P_ueber", ControlGroup::Converter},
    {"CB_tabt", ControlGroup::Grids},       {"CB_udisk", ControlGroup::Grids},
    {"Panel1", ControlGroup::None},         {"Panel2", ControlGroup::None},
    {"Panel3", ControlGroup::None},         {"Panel6", ControlGroup::None},
    {"Label22", ControlGroup::Grids},       {"L_qrast", ControlGroup::Grids},
    {"L_ueff", ControlGroup::Figures},      {"L_uqeff", ControlGroup::Figures},
    {"L_sn1", ControlGroup::Figures},       {"L_sn2", ControlGroup::Figures},
    {"L_sn3", ControlGroup::Figures},
}};

namespace detail {

constexpr std::size_t GroupEntries(std::string_view control) {
    std::size_t entries = 0;
    for (const GroupOfControl& entry : kControlGroups)
        entries += control == entry.controlName ? 1 : 0;
    return entries;
}

// Every row of the table but the legends' has exactly one entry, and no entry names another.
constexpr bool EveryRowHasOneGroup() {
    std::size_t rows = 0;
    for (const ControlRow& row : kLayoutRows) {
        if (row.kind == ControlKind::LegendPanels)
            continue;
        ++rows;
        if (GroupEntries(row.name) != 1)
            return false;
    }
    return rows == kControlGroups.size();
}

} // namespace detail

static_assert(detail::EveryRowHasOneGroup());

// The group of a row of the layout, the legends expanded.
constexpr ControlGroup GroupOf(const ExpandedRow& expanded) {
    if (expanded.legend != nullptr)
        return ControlGroup::Views;
    for (const GroupOfControl& entry : kControlGroups)
        if (std::string_view(expanded.row.name) == entry.controlName)
            return entry.group;
    return ControlGroup::None;
}

} // namespace kvantolab
