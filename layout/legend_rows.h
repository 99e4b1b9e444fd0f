#pragma once

// The legend panels of the six views on the selection panel, keyed by the view's bit: the
// panel in the colour of the view's trace (plot/views.h), a heading label and the view's check
// box. In creation order, which is also the order of their boxes in the tab ring. They take
// their place among the layout rows at the row of kind LegendPanels (layout/layout_rows.h).

#include "layout/control_row.h"
#include "plot/views.h"

#include <array>
#include <cstdint>

namespace kvantolab {

struct Legend {
    std::uint8_t bit;
    const char* panelName;
    Box panel;
    int tab;        // of the panel among the children of P_wahl
    Rgb textColour; // of the heading and the box's caption
    const char* labelName;
    int labelX;
    int labelY;
    const char* heading;
    const char* boxName;
    Box box;
    const char* caption;
    const char* spokenName;  // the box's name for a screen reader
    const char* describedAs; // the view in the diagram's description
};

inline constexpr std::array<Legend, 6> kLegends{{
    {.bit = kShowErrorStaircase,
     .panelName = "P_quant1",
     .panel = {658, 4, 163, 49},
     .tab = 5,
     .textColour = kWhite,
     .labelName = "Label13",
     .labelX = 17,
     .labelY = 9,
     .heading = "Fehler-Treppensignal Uq ( t ) ",
     .boxName = "CB_quant1",
     .box = {20, 25, 155, 17},
     .caption = "durch Quantisierung",
     .spokenName = "Fehler-Treppensignal Uq(t) durch Quantisierung",
     .describedAs = "Fehler-Treppensignal Uq(t)"},
    {.bit = kShowSignalError,
     .panelName = "P_quant2",
     .panel = {658, 52, 163, 49},
     .tab = 6,
     .textColour = kWhite,
     .labelName = "Label21",
     .labelX = 17,
     .labelY = 9,
     .heading = "Signal-Fehler",
     .boxName = "CB_quant2",
     .box = {20, 26, 163, 17},
     .caption = "U4 ( t ) = U ( t ) - U 2 ( t )",
     .spokenName = "Signal-Fehler U4(t) = U(t) - U2(t)",
     .describedAs = "Signal-Fehler U4(t)"},
    {.bit = kShowStaircase,
     .panelName = "P_2",
     .panel = {223, 4, 222, 49},
     .tab = 7,
     .textColour = kWhite,
     .labelName = "Label23",
     .labelX = 25,
     .labelY = 9,
     .heading = "Darstellung als WERTdiskretes,",
     .boxName = "CB_2",
     .box = {23, 25, 184, 17},
     .caption = "ZEITkontinuierliches Signal  U2 ( t )",
     .spokenName = "Wertdiskretes, zeitkontinuierliches Signal U2(t)",
     .describedAs = "wertdiskretes Treppensignal U2(t)"},
    {.bit = kShowCurve,
     .panelName = "Panel4",
     .panel = {4, 4, 211, 49},
     .tab = 8,
     .textColour = kBlack,
     .labelName = "Label11",
     .labelX = 13,
     .labelY = 9,
     .heading = "Darstellung als WERTkontinuierliches, ",
     .boxName = "CB_1",
     .box = {13, 25, 184, 17},
     .caption = "ZEITkontinuierliches Signal  U ( t )",
     .spokenName = "Wertkontinuierliches, zeitkontinuierliches Signal U(t)",
     .describedAs = "Signal U(t)"},
    {.bit = kShowSamples,
     .panelName = "P_3",
     .panel = {4, 52, 211, 49},
     .tab = 9,
     .textColour = kWhite,
     .labelName = "Label1",
     .labelX = 13,
     .labelY = 9,
     .heading = "Darstellung als WERTkontinuierliches, ",
     .boxName = "CB_3",
     .box = {13, 25, 192, 17},
     .caption = "ZEITdiskretes Signal  U1 [ n T_abt ]",
     .spokenName = "Wertkontinuierliches, zeitdiskretes Signal U1[n T_abt]",
     .describedAs = "Abtastwerte U1"},
    {.bit = kShowQuantised,
     .panelName = "Panel5",
     .panel = {223, 52, 222, 49},
     .tab = 10,
     .textColour = kWhite,
     .labelName = "Label26",
     .labelX = 25,
     .labelY = 9,
     .heading = "Darstellung als WERTdiskretes,",
     .boxName = "CB_4",
     .box = {23, 25, 192, 17},
     .caption = "ZEITdiskretes Signal  U3 [ n T_abt ]",
     .spokenName = "Wertdiskretes, zeitdiskretes Signal U3[n T_abt]",
     .describedAs = "wert- und zeitdiskrete Abtastwerte U3"},
}};

// One legend per view, and every legend belongs to a view.
constexpr bool LegendsMatchViews() {
    if (kLegends.size() != kViews.size())
        return false;
    // With as many legends as views, one legend per view leaves none without a view.
    for (const View& view : kViews) {
        int legends = 0;
        for (const Legend& legend : kLegends)
            legends += legend.bit == view.bit ? 1 : 0;
        if (legends != 1)
            return false;
    }
    return true;
}
static_assert(LegendsMatchViews());

} // namespace kvantolab
