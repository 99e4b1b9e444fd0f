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
    {kShowErrorStaircase,
     "P_quant1",
     {658, 4, 163, 49},
     5,
     kWhite,
     "Label13",
     17,
     9,
     "Fehler-Treppensignal Uq ( t ) ",
     "CB_quant1",
     {20, 25, 155, 17},
     "durch Quantisierung",
     "Fehler-Treppensignal Uq(t) durch Quantisierung",
     "Fehler-Treppensignal Uq(t)"},
    {kShowSignalError,
     "P_quant2",
     {658, 52, 163, 49},
     6,
     kWhite,
     "Label21",
     17,
     9,
     "Signal-Fehler",
     "CB_quant2",
     {20, 26, 163, 17},
     "U4 ( t ) = U ( t ) - U 2 ( t )",
     "Signal-Fehler U4(t) = U(t) - U2(t)",
     "Signal-Fehler U4(t)"},
    {kShowStaircase,
     "P_2",
     {223, 4, 222, 49},
     7,
     kWhite,
     "Label23",
     25,
     9,
     "Darstellung als WERTdiskretes,",
     "CB_2",
     {23, 25, 184, 17},
     "ZEITkontinuierliches Signal  U2 ( t )",
     "Wertdiskretes, zeitkontinuierliches Signal U2(t)",
     "wertdiskretes Treppensignal U2(t)"},
    {kShowCurve,
     "Panel4",
     {4, 4, 211, 49},
     8,
     kBlack,
     "Label11",
     13,
     9,
     "Darstellung als WERTkontinuierliches, ",
     "CB_1",
     {13, 25, 184, 17},
     "ZEITkontinuierliches Signal  U ( t )",
     "Wertkontinuierliches, zeitkontinuierliches Signal U(t)",
     "Signal U(t)"},
    {kShowSamples,
     "P_3",
     {4, 52, 211, 49},
     9,
     kWhite,
     "Label1",
     13,
     9,
     "Darstellung als WERTkontinuierliches, ",
     "CB_3",
     {13, 25, 192, 17},
     "ZEITdiskretes Signal  U1 [ n T_abt ]",
     "Wertkontinuierliches, zeitdiskretes Signal U1[n T_abt]",
     "Abtastwerte U1"},
    {kShowQuantised,
     "Panel5",
     {223, 52, 222, 49},
     10,
     kWhite,
     "Label26",
     25,
     9,
     "Darstellung als WERTdiskretes,",
     "CB_4",
     {23, 25, 192, 17},
     "ZEITdiskretes Signal  U3 [ n T_abt ]",
     "Wertdiskretes, zeitdiskretes Signal U3[n T_abt]",
     "wert- und zeitdiskrete Abtastwerte U3"},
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
