// The rows of the window's layout (ui/layout_table.h), one per control in creation order.
#include "ui/layout_table.h"

#include "model/admissible_values.h"
#include "ui/form1.h"

#include <array>

namespace kvantolab {

namespace {

// The helpers fill ControlRow by position: name, parent, kind, box, text, colour, tab, entry,
// items, selected, rowsShown, slot. Moving a field in the struct means changing each helper, and
// swapped neighbours of the same type, such as selected and rowsShown, would still compile.
constexpr ControlRow GroupPanel(const char* name, const char* parent, Box box, Rgb colour, int tab,
                                ControlSlot slot) {
    return {name, parent, ControlKind::GroupPanel, box, "", colour, tab, {}, {}, 0, 0, slot};
}

// Slot and caption may be left out: separators such as Panel1 pass neither, while P_ueber passes
// both.
constexpr ControlRow Panel(const char* name, const char* parent, Box box, Rgb colour, int tab,
                           ControlSlot slot = {}, const char* caption = "") {
    return {name, parent, ControlKind::Panel, box, caption, colour, tab, {}, {}, 0, 0, slot};
}

// A label's size follows its text; one text cell high.
constexpr ControlRow Label(const char* name, const char* parent, int x, int y, const char* text,
                           ControlSlot slot = {}) {
    // The builder uses only x and y, so the width of 0 is never applied. Tab -1 keeps the label
    // out of the tab ring, which takes positions from 0 up.
    return {name, parent, ControlKind::Label, {x, y, 0, 13}, text, {}, -1, {}, {}, 0, 0, slot};
}

constexpr ControlRow Entry(const char* name, const char* parent, int x, int y, const char* text,
                           int tab, EntryField entry, ControlSlot slot) {
    // The builder passes only the corner to the field, so changing 60 x 21 here would not resize
    // it.
    return {name, parent, ControlKind::EntryField, {x, y, 60, 21}, text, {}, tab, entry, {}, 0,
            0,    slot};
}

// The arguments run in a different order from the fields, with `selected`, `rowsShown` and `tab`
// as three ints side by side. For CB_tmax the 11 and the 4 mean eleven rows shown and tab position
// 4. Without a colour the builder leaves the list's palette and style sheet alone.
constexpr ControlRow List(const char* name, const char* parent, Box box, ListItems items,
                          int selected, int rowsShown, int tab, ControlSlot slot,
                          std::optional<Rgb> colour = {}) {
    // The text stays empty because the builder takes the item texts from `items`.
    return {name,      parent, ControlKind::DropDownList, box, "", colour, tab, {}, items, selected,
            rowsShown, slot};
}

constexpr ControlRow CheckBox(const char* name, const char* parent, Box box, const char* caption,
                              int tab, ControlSlot slot) {
    return {name, parent, ControlKind::CheckBox, box, caption, {}, tab, {}, {}, 0, 0, slot};
}

// The item texts travel in the row's text field, and the builder splits them at the newline. Their
// order matters: RG_unibipClick reads item 0 as bipolar, so "Bipolares Signal" has to stay first.
constexpr ControlRow Radio(const char* name, const char* parent, Box box, const char* items,
                           int selected, int tab, ControlSlot slot) {
    return {name, parent, ControlKind::RadioGroup, box, items, {}, tab, {}, {}, selected, 0, slot};
}

// The builder applies the whole box here. B_ende has position 6, the highest among the window's
// own children, so it closes the tab ring.
constexpr ControlRow Button(const char* name, const char* parent, Box box, const char* caption,
                            int tab, ControlSlot slot) {
    return {name, parent, ControlKind::PushButton, box, caption, {}, tab, {}, {}, 0, 0, slot};
}

// The legend panels of the views take their place among the children of `parent` here.
constexpr ControlRow LegendPanels(const char* parent) {
    // The name is empty because the row stands for a group of panels and is never looked up. Its
    // tab is not used either: each legend brings its own position.
    return {"", parent, ControlKind::LegendPanels, {}, "", {}, -1, {}, {}, 0, 0, {}};
}

// Order matters twice: a parent precedes its children, and a later sibling lies on top. P_tmin
// spans y 549 to 567 and P_wahl starts at 558, so P_tmin and P_tmax have to follow P_wahl to stay
// visible where they overlap it. Coordinates count from the parent's corner: E_u0 at (56, 22) in
// P_ut at (824, 0) appears at (880, 22) in the window. Tab positions start again at 0 in each
// parent. The array takes its length from the rows, so adding one needs no count.
const std::array kRows{
    GroupPanel("P_ut", "Form1", {824, 0, 180, 170}, kSkyBlue, 0, &TForm1::P_ut),
    GroupPanel("P_abtast", "Form1", {824, 171, 180, 53}, kMoneyGreen, 1, &TForm1::P_abtast),
    GroupPanel("P_ad", "Form1", {823, 222, 180, 310}, kAqua, 2, &TForm1::P_ad),
    GroupPanel("P_wahl", "Form1", {2, 558, 1001, 103}, kYellow, 3, &TForm1::P_wahl),
    Panel("P_tmin", "Form1", {48, 549, 100, 18}, kSkyBlue, 4, &TForm1::P_tmin),
    Panel("P_tmax", "Form1", {642, 549, 100, 18}, kSkyBlue, 5, &TForm1::P_tmax),
    Button("B_ende", "Form1", {824, 534, 177, 26}, "Beenden", 6, &TForm1::B_ende),
    Label("Label10", "P_ut", 8, 6, "Wertkontinuierliche Spannung"),
    Label("Label9", "P_ut", 25, 26, "Uo =                         V"),
    Entry("E_u0", "P_ut", 56, 22, "0.000", 0, EntryField::U0, &TForm1::E_u0),
    Label("Label8", "P_ut", 12, 50, "| Us | =                         V"),
    Entry("E_us", "P_ut", 57, 45, "10.000", 1, EntryField::Us, &TForm1::E_us),
    Label("Label7", "P_ut", 34, 75, "f =                         kHz"),
    Entry("E_f", "P_ut", 57, 68, "0.200", 2, EntryField::F, &TForm1::E_f),
    Label("Label6", "P_ut", 25, 95, "phi =                         °"),
    Entry("E_phi", "P_ut", 57, 91, "0.000", 3, EntryField::Phi, &TForm1::E_phi),
    Label("Label20", "P_ut", 8, 120, "Zeitbereich  0 <= t <= t max"),
    Label("Label19", "P_ut", 16, 145, "t max =                       ms"),
    List("CB_tmax", "P_ut", {56, 140, 60, 21}, ListItems::TimeRange, kDefaultTimeRangeItem, 11, 4,
         &TForm1::CB_tmax, kSkyBlue),
    Label("Label2", "P_abtast", 15, 10, "Abtastfrequenz  f_abt = 10 kHz"),
    Label("Label3", "P_abtast", 8, 30, "Abtastzeit T_abt=1/f_abt=100 us"),
    Label("Label4", "P_ad", 8, 8, "Kennwerte der A / D - Wandlung"),
    Radio("RG_unibip", "P_ad", {8, 20, 130, 45}, "Bipolares Signal\nUnipolares Signal", 0, 0,
          &TForm1::RG_unibip),
    Label("Label12", "P_ad", 15, 70, "Wandler-Spannungsbereich"),
    Label("Label5", "P_ad", 21, 91, "U max =                        V"),
    Entry("E_umax", "P_ad", 69, 89, "E_umax", 1, EntryField::Umax, &TForm1::E_umax),
    Label("L_umin", "P_ad", 21, 111, "L_umin", &TForm1::L_umin),
    Label("L_aufl", "P_ad", 15, 152, "Wandler-Auflösung (inkl. VZ)", &TForm1::L_aufl),
    Label("Label17", "P_ad", 20, 172, "N = "),
    List("CB_nbit", "P_ad", {78, 168, 60, 21}, ListItems::BitCount, kDefaultResolutionItem, 12, 2,
         &TForm1::CB_nbit),
    Label("Label14", "P_ad", 15, 190, "Anzahl möglicher Signalwerte"),
    Label("Label18", "P_ad", 20, 210, "n = "),
    List("CB_n", "P_ad", {46, 206, 91, 21}, ListItems::LevelCount, kDefaultResolutionItem, 11, 3,
         &TForm1::CB_n),
    Label("Label15", "P_ad", 15, 232, "Stufenhöhe"),
    Label("L_stufe", "P_ad", 24, 250, "L_stufe", &TForm1::L_stufe),
    Label("Label16", "P_ad", 15, 268, "Maximaler Quantisierungsfehler"),
    Label("L_duq", "P_ad", 24, 288, "L_duq", &TForm1::L_duq),
    Panel("P_ueber", "P_ad", {2, 128, 176, 22}, kRed, 4, &TForm1::P_ueber,
          "AD-Wandler übersteuert!"),
    CheckBox("CB_tabt", "P_wahl", {470, 27, 167, 17}, "Abtastzeitpunkte eintragen", 0,
             &TForm1::CB_tabt),
    CheckBox("CB_udisk", "P_wahl", {470, 79, 175, 17}, "Mögliche Signalwerte eintragen", 1,
             &TForm1::CB_udisk),
    Panel("Panel1", "P_wahl", {215, 4, 8, 96}, kGrey, 2),
    Panel("Panel2", "P_wahl", {445, 4, 8, 96}, kGrey, 3),
    Panel("Panel3", "P_wahl", {651, 4, 8, 96}, kGrey, 4),
    LegendPanels("P_wahl"),
    Panel("Panel6", "P_wahl", {452, 53, 201, 2}, kWhite, 11),
    Label("Label22", "P_wahl", 470, 13, "Raster zur Zeit-Diskretisierung"),
    Label("L_qrast", "P_wahl", 470, 63, "Raster der Signal-Quantisierung", &TForm1::L_qrast),
    Label("L_ueff", "P_wahl", 861, 9, "", &TForm1::L_ueff),
    Label("L_uqeff", "P_wahl", 861, 25, "", &TForm1::L_uqeff),
    Label("L_sn1", "P_wahl", 861, 43, "Abstand Signal / Geräusch", &TForm1::L_sn1),
    Label("L_sn2", "P_wahl", 860, 59, "S / N = U eff / Uq eff  ", &TForm1::L_sn2),
    Label("L_sn3", "P_wahl", 860, 75, "", &TForm1::L_sn3),
};

} // namespace

// The span refers to the static table, copies nothing and stays valid while the program runs; its
// order is the creation order the builder relies on.
std::span<const ControlRow> LayoutRows() {
    return kRows;
}

} // namespace kvantolab
