#pragma once

// Every control of the window but the diagram view as one row, in creation order: the layout
// rows (layout/layout_rows.h) with the legends (layout/legend_rows.h) expanded in the place of
// the row that stands for them, each legend as its panel, its heading label and its view's check
// box. The desktop builds its widgets from these rows, the page its elements.

#include "layout/control_row.h"
#include "layout/layout_rows.h"
#include "layout/legend_rows.h"
#include "plot/views.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kvantolab {

struct ExpandedRow {
    ControlRow row;                  // never of kind LegendPanels
    const Legend* legend = nullptr;  // the legend whose panel, heading or box the row is
    std::optional<Rgb> textColour{}; // a legend's heading and box caption
    std::uint8_t viewBit = 0;        // a legend box: the bit of its view
};

namespace detail {

constexpr std::size_t ExpandedRowCount() {
    std::size_t count = 0;
    for (const ControlRow& row : kLayoutRows)
        count += row.kind == ControlKind::LegendPanels ? 3 * kLegends.size() : 1;
    return count;
}

constexpr std::array<ExpandedRow, ExpandedRowCount()> ExpandRows() {
    std::array<ExpandedRow, ExpandedRowCount()> expanded{};
    std::size_t next = 0;
    for (const ControlRow& row : kLayoutRows) {
        if (row.kind != ControlKind::LegendPanels) {
            expanded[next++] = {row};
            continue;
        }
        for (const Legend& legend : kLegends) {
            // The panel has the colour of its view's trace.
            expanded[next++] = {{legend.panelName, row.parent, ControlKind::Panel, legend.panel, "",
                                 ViewOfBit(legend.bit)->colour, legend.tab},
                                &legend};
            expanded[next++] = {{legend.labelName,
                                 legend.panelName,
                                 ControlKind::Label,
                                 {legend.labelX, legend.labelY, 0, 13},
                                 legend.heading},
                                &legend,
                                legend.textColour};
            // The box is the only control of its panel that takes the focus.
            expanded[next++] = {{legend.boxName,
                                 legend.panelName,
                                 ControlKind::CheckBox,
                                 legend.box,
                                 legend.caption,
                                 {},
                                 0},
                                &legend,
                                legend.textColour,
                                legend.bit};
        }
    }
    return expanded;
}

} // namespace detail

inline constexpr auto kExpandedRows = detail::ExpandRows();

// Every control of the window but the diagram view, in creation order, the legends expanded.
inline std::span<const ExpandedRow> ExpandedLayoutRows() {
    return kExpandedRows;
}

} // namespace kvantolab
