#pragma once

// The German accessible names of the controls that take the focus, each saying what the control
// is in the words of its label. The check boxes of the views are named in their legend rows
// (layout/legend_rows.h).

#include <array>

namespace kvantolab {

struct AccessibleName {
    const char* controlName; // a row of the layout, or "<radio group>_item<i>" for its i-th button
    const char* name;        // UTF-8
    // The label on the control's row. Qt on Linux names a list by its selected item and lets
    // screen readers name it through the label that points to it (its buddy); that label
    // carries the same name.
    const char* label = nullptr;
};

inline constexpr std::array<AccessibleName, 14> kAccessibleNames{{
    {"E_u0", "Uo in V"},
    {"E_us", "Amplitude |Us| in V"},
    {"E_f", "Frequenz f in kHz"},
    {"E_phi", "Phase phi in Grad"},
    {"CB_tmax", "t max in ms", "Label19"},
    {"RG_unibip", "Polarität des Signals"},
    {"RG_unibip_item0", "Bipolares Signal"},
    {"RG_unibip_item1", "Unipolares Signal"},
    {"E_umax", "U max in V"},
    {"CB_nbit", "Auflösung N in Bit", "Label17"},
    {"CB_n", "Anzahl n der Signalwerte", "Label18"},
    {"CB_tabt", "Raster zur Zeit-Diskretisierung: Abtastzeitpunkte eintragen"},
    {"CB_udisk", "Raster der Signal-Quantisierung: Mögliche Signalwerte eintragen"},
    {"B_ende", "Beenden"},
}};

// The accessible name of the diagram.
inline constexpr const char* kDiagramAccessibleName = "Diagramm";

} // namespace kvantolab
