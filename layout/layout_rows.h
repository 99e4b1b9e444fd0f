/*
 * Describes the window as a table fixed at compile time. Small functions, one per kind of control,
 * fill a ControlRow and leave the fields that do not apply at their defaults; kLayoutRows strings
 * the results together and LayoutRows hands them out read-only. A row names its parent by text,
 * and each panel's row comes before those of its children, so a single pass from front to back can
 * create everything. The legend panels are represented by one marker row.
 */
#pragma once

// The window's layout as data: one row per control but the diagram view, in creation order.
// Among siblings a later control lies above an earlier one; labels lie beneath every other child
// of their parent. The controls that take the focus follow the tab positions of each parent's
// children, depth first through the panels.

#include "layout/control_row.h"
#include "model/admissible_values.h"

#include <array>
#include <span>

namespace kvantolab {

// The shapes of the rows, one per kind of control.
namespace rows {

constexpr ControlRow GroupPanel(const char* name, const char* parent, Box box, Rgb colour,
                                int tab) {
    // Values are matched to ControlRow by position, here with an empty text before the colour.
    // Moving or inserting a field in that struct means adapting each function in this namespace.
    return {name, parent, ControlKind::GroupPanel, box, "", colour, tab};
}

// The caption comes last so that plain panels can omit it; only P_ueber passes one.
constexpr ControlRow Panel(const char* name, const char* parent, Box box, Rgb colour, int tab,
                           const char* caption = "") {
    return {name, parent, ControlKind::Panel, box, caption, colour, tab};
}

// A label's size follows its text; one text cell high.
constexpr ControlRow Label(const char* name, const char* parent, int x, int y, const char* text) {
    // The width 0 fixes nothing, since the text decides it. The tab position stays at -1, which
    // keeps labels out of the tab order.
    return {name, parent, ControlKind::Label, {x, y, 0, 13}, text};
}

// Only the position is passed, as the size is the same for each entry field: E_u0 at 56, 22 gets
// the box {56, 22, 60, 21}.
constexpr ControlRow Entry(const char* name, const char* parent, int x, int y, const char* text,
                           int tab, EntryField entry) {
    return {name, parent, ControlKind::EntryField, {x, y, 60, 21}, text, {}, tab, entry};
}

// The parameters are not in the order of the struct: in the row of CB_tmax, 11 is the number of
// rows shown and 4 the tab position. Swapping the two still compiles.
constexpr ControlRow List(const char* name, const char* parent, Box box, ListItems items,
                          int selected, int rowsShown, int tab, std::optional<Rgb> colour = {}) {
    // The braces before the items fill the entry rule, which has no meaning for a list.
    return {name,     parent,   ControlKind::DropDownList, box, "", colour, tab, {}, items,
            selected, rowsShown};
}

// A row has no field for a ticked state, so the table does not say which boxes start ticked.
constexpr ControlRow CheckBox(const char* name, const char* parent, Box box, const char* caption,
                              int tab) {
    return {name, parent, ControlKind::CheckBox, box, caption, {}, tab};
}

// Both captions travel in one string and the index counts its parts: 0 selects "Bipolares Signal".
// The accessible names ending in _item0 and _item1 rely on the same order.
constexpr ControlRow Radio(const char* name, const char* parent, Box box, const char* items,
                           int selected, int tab) {
    return {name, parent, ControlKind::RadioGroup, box, items, {}, tab, {}, {}, selected};
}

constexpr ControlRow Button(const char* name, const char* parent, Box box, const char* caption,
                            int tab) {
    return {name, parent, ControlKind::PushButton, box, caption, {}, tab};
}

// The legend panels of the views take their place among the children of `parent` here.
constexpr ControlRow LegendPanels(const char* parent) {
    // Only the parent and the place in the table count here. The legends bring their own tab
    // positions 5 to 10, which fit between Panel3 with 4 and Panel6 with 11.
    return {"", parent, ControlKind::LegendPanels};
}

} // namespace rows

// The array deduces its length, so a new row needs no count. Moving a row changes which sibling
// lies on top, while tab positions start again at 0 under each parent and must stay distinct
// there. CB_nbit and CB_n share one default item because item i of both means the same resolution.
// Some boxes pass the client edge on purpose of the cut-off rule: P_ut ends at 824 + 180 = 1004,
// two pixels beyond 1002.
inline constexpr std::array kLayoutRows{
    rows::GroupPanel("P_ut", "Form1", {824, 0, 180, 170}, kSkyBlue, 0),
    rows::GroupPanel("P_abtast", "Form1", {824, 171, 180, 53}, kMoneyGreen, 1),
    rows::GroupPanel("P_ad", "Form1", {823, 222, 180, 310}, kAqua, 2),
    rows::GroupPanel("P_wahl", "Form1", {2, 558, 1001, 103}, kYellow, 3),
    rows::Panel("P_tmin", "Form1", {48, 549, 100, 18}, kSkyBlue, 4),
    rows::Panel("P_tmax", "Form1", {642, 549, 100, 18}, kSkyBlue, 5),
    rows::Button("B_ende", "Form1", {824, 534, 177, 26}, "Beenden", 6),
    rows::Label("Label10", "P_ut", 8, 6, "Wertkontinuierliche Spannung"),
    rows::Label("Label9", "P_ut", 25, 26, "Uo =                         V"),
    rows::Entry("E_u0", "P_ut", 56, 22, "0.000", 0, EntryField::U0),
    rows::Label("Label8", "P_ut", 12, 50, "| Us | =                         V"),
    rows::Entry("E_us", "P_ut", 57, 45, "10.000", 1, EntryField::Us),
    rows::Label("Label7", "P_ut", 34, 75, "f =                         kHz"),
    rows::Entry("E_f", "P_ut", 57, 68, "0.200", 2, EntryField::F),
    rows::Label("Label6", "P_ut", 25, 95, "phi =                         °"),
    rows::Entry("E_phi", "P_ut", 57, 91, "0.000", 3, EntryField::Phi),
    rows::Label("Label20", "P_ut", 8, 120, "Zeitbereich  0 <= t <= t max"),
    rows::Label("Label19", "P_ut", 16, 145, "t max =                       ms"),
    rows::List("CB_tmax", "P_ut", {56, 140, 60, 21}, ListItems::TimeRange, kDefaultTimeRangeItem,
               11, 4, kSkyBlue),
    rows::Label("Label2", "P_abtast", 15, 10, "Abtastfrequenz  f_abt = 10 kHz"),
    rows::Label("Label3", "P_abtast", 8, 30, "Abtastzeit T_abt=1/f_abt=100 us"),
    rows::Label("Label4", "P_ad", 8, 8, "Kennwerte der A / D - Wandlung"),
    rows::Radio("RG_unibip", "P_ad", {8, 20, 130, 45}, "Bipolares Signal\nUnipolares Signal", 0, 0),
    rows::Label("Label12", "P_ad", 15, 70, "Wandler-Spannungsbereich"),
    rows::Label("Label5", "P_ad", 21, 91, "U max =                        V"),
    rows::Entry("E_umax", "P_ad", 69, 89, "E_umax", 1, EntryField::Umax),
    rows::Label("L_umin", "P_ad", 21, 111, "L_umin"),
    rows::Label("L_aufl", "P_ad", 15, 152, "Wandler-Auflösung (inkl. VZ)"),
    rows::Label("Label17", "P_ad", 20, 172, "N = "),
    rows::List("CB_nbit", "P_ad", {78, 168, 60, 21}, ListItems::BitCount, kDefaultResolutionItem,
               12, 2),
    rows::Label("Label14", "P_ad", 15, 190, "Anzahl möglicher Signalwerte"),
    rows::Label("Label18", "P_ad", 20, 210, "n = "),
    rows::List("CB_n", "P_ad", {46, 206, 91, 21}, ListItems::LevelCount, kDefaultResolutionItem, 11,
               3),
    rows::Label("Label15", "P_ad", 15, 232, "Stufenhöhe"),
    rows::Label("L_stufe", "P_ad", 24, 250, "L_stufe"),
    rows::Label("Label16", "P_ad", 15, 268, "Maximaler Quantisierungsfehler"),
    rows::Label("L_duq", "P_ad", 24, 288, "L_duq"),
    rows::Panel("P_ueber", "P_ad", {2, 128, 176, 22}, kRed, 4, "AD-Wandler übersteuert!"),
    rows::CheckBox("CB_tabt", "P_wahl", {470, 27, 167, 17}, "Abtastzeitpunkte eintragen", 0),
    rows::CheckBox("CB_udisk", "P_wahl", {470, 79, 175, 17}, "Mögliche Signalwerte eintragen", 1),
    rows::Panel("Panel1", "P_wahl", {215, 4, 8, 96}, kGrey, 2),
    rows::Panel("Panel2", "P_wahl", {445, 4, 8, 96}, kGrey, 3),
    rows::Panel("Panel3", "P_wahl", {651, 4, 8, 96}, kGrey, 4),
    rows::LegendPanels("P_wahl"),
    rows::Panel("Panel6", "P_wahl", {452, 53, 201, 2}, kWhite, 11),
    rows::Label("Label22", "P_wahl", 470, 13, "Raster zur Zeit-Diskretisierung"),
    rows::Label("L_qrast", "P_wahl", 470, 63, "Raster der Signal-Quantisierung"),
    rows::Label("L_ueff", "P_wahl", 861, 9, ""),
    rows::Label("L_uqeff", "P_wahl", 861, 25, ""),
    rows::Label("L_sn1", "P_wahl", 861, 43, "Abstand Signal / Geräusch"),
    rows::Label("L_sn2", "P_wahl", 860, 59, "S / N = U eff / Uq eff  "),
    rows::Label("L_sn3", "P_wahl", 860, 75, ""),
};

// Every control of the window but the diagram view, in creation order.
inline std::span<const ControlRow> LayoutRows() {
    // The table has static storage, so the span stays valid for the whole run. Its size counts the
    // LegendPanels marker as one row.
    return kLayoutRows;
}

} // namespace kvantolab
