// The window's controls: positions, sizes, texts, colours and creation order. Among siblings a
// later control lies above an earlier one; labels lie beneath every other child of their parent.
#include "ui/form1.h"

#include "plot/colours.h"
#include "ui/list_items.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QPushButton>

namespace kvantolab {

namespace {

QColor ToQColor(Rgb c) {
    return {c.r, c.g, c.b};
}

// Makes the gap in a label that carries both a quantity's name and its unit; the entry field or
// list lies over the gap. The gap's width depends on the font, so a change of font shifts the unit
// against the control.
QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// The parent owns the label, so callers may drop the pointer when the text never changes. The
// position counts from the parent's top left corner.
TLabel* Label(QWidget* parent, const char* name, QPoint position, const QString& text = {}) {
    return new TLabel(parent, QString::fromLatin1(name), position, text);
}

// Starts from the widget's own palette so that its other roles stay as they are. Qt passes the
// colour on to child widgets that set none of their own, which is how a legend panel's heading and
// check box come by it.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Call it once the parent's children exist, since a label made afterwards would lie on top again.
// lower() puts a label at the very bottom, so the list is walked backwards to keep the labels' own
// order: with A before B, B is lowered first and then A, leaving A beneath B and both beneath the
// rest.
void LowerLabels(QWidget* parent) {
    const auto labels = parent->findChildren<TLabel*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = labels.size(); i-- > 0;)
        labels[i]->lower();
}

// A legend panel of one view: its colour, a heading label and the view's check box.
TCheckBox* LegendPanel(QWidget* parent, const char* panelName, QRect geometry, Rgb color,
                       const QColor& textColor, const char* labelName, QPoint labelPosition,
                       const QString& heading, const char* boxName, QRect boxGeometry,
                       const QString& caption) {
    auto* panel = new TPanel(parent, QString::fromLatin1(panelName), geometry, ToQColor(color));
    SetTextColor(panel, textColor);
    Label(panel, labelName, labelPosition, heading);
    auto* box = new TCheckBox(panel, QString::fromLatin1(boxName), boxGeometry, caption);
    LowerLabels(panel);
    // Only the box is handed back; the panel belongs to its parent widget and can be reached as
    // the box's parent.
    return box;
}

} // namespace

// The panels come first because the four builders use them as parents, and the tab chain comes
// last because it needs the controls they create.
void TForm1::BuildLayout() {
    P_ut = new TPanel(this, "P_ut", {824, 0, 180, 170}, ToQColor(kSkyBlue), TPanel::Bevel::Group);
    P_abtast = new TPanel(this, "P_abtast", {824, 171, 180, 53}, ToQColor(kMoneyGreen),
                          TPanel::Bevel::Group);
    // Starts at y 222 while the panel above ends at 171 + 53 = 224, so the two overlap by two
    // pixels and this one, created later, covers them.
    P_ad = new TPanel(this, "P_ad", {823, 222, 180, 310}, ToQColor(kAqua), TPanel::Bevel::Group);
    P_wahl =
        new TPanel(this, "P_wahl", {2, 558, 1001, 103}, ToQColor(kYellow), TPanel::Bevel::Group);
    // This panel and P_tmax reach from y 549 to 567, past the top of P_wahl at 558. They must be
    // created after P_wahl, or it would cover their lower half.
    P_tmin = new TPanel(this, "P_tmin", {48, 549, 100, 18}, ToQColor(kSkyBlue));
    P_tmax = new TPanel(this, "P_tmax", {642, 549, 100, 18}, ToQColor(kSkyBlue));
    B_ende = new QPushButton(QStringLiteral("Beenden"), this);
    B_ende->setObjectName(QStringLiteral("B_ende"));
    B_ende->setGeometry(824, 534, 177, 26);
    // Strong focus includes focus by click, so a press on the button counts as leaving an edited
    // field, and the entry guard judges the text before the click goes through.
    B_ende->setFocusPolicy(Qt::StrongFocus);
    // Enter on the focused button presses it, as Space does.
    B_ende->setAutoDefault(true);

    BuildSignalPanel();
    BuildSamplingPanel();
    BuildConverterPanel();
    BuildSelectionPanel();

    // Qt's own tab chain follows the same order as Tab and Enter do.
    const std::vector<QWidget*> ring = TabRing();
    // Links neighbours only: 18 controls give 17 pairs. The chain holds the radio button selected
    // at this moment, while TabRing looks it up anew on each call.
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        setTabOrder(ring[i], ring[i + 1]);
}

void TForm1::BuildSignalPanel() {
    Label(P_ut, "Label10", {8, 6}, QStringLiteral("Wertkontinuierliche Spannung"));
    Label(P_ut, "Label9", {25, 26}, "Uo =" + Blanks(25) + "V");
    E_u0 = new TEntryField(P_ut, QStringLiteral("E_u0"), {56, 22}, QStringLiteral("0.000"));
    Label(P_ut, "Label8", {12, 50}, "| Us | =" + Blanks(25) + "V");
    E_us = new TEntryField(P_ut, QStringLiteral("E_us"), {57, 45}, QStringLiteral("10.000"));
    Label(P_ut, "Label7", {34, 75}, "f =" + Blanks(25) + "kHz");
    E_f = new TEntryField(P_ut, QStringLiteral("E_f"), {57, 68}, QStringLiteral("0.200"));
    Label(P_ut, "Label6", {25, 95}, "phi =" + Blanks(25) + QStringLiteral("°"));
    E_phi = new TEntryField(P_ut, QStringLiteral("E_phi"), {57, 91}, QStringLiteral("0.000"));
    Label(P_ut, "Label20", {8, 120}, QStringLiteral("Zeitbereich  0 <= t <= t max"));
    Label(P_ut, "Label19", {16, 145}, "t max =" + Blanks(23) + "ms");
    CB_tmax = new TDropDownList(P_ut, QStringLiteral("CB_tmax"), {56, 140, 60, 21},
                                TimeRangeItemTexts(), kDefaultTimeRangeItem, 11);
    QPalette palette = CB_tmax->palette();
    palette.setColor(QPalette::Base, ToQColor(kSkyBlue));
    // The focus frame picks black or white against a list's Button role, so this role has to match
    // the face that the style sheet paints.
    palette.setColor(QPalette::Button, ToQColor(kSkyBlue));
    // The style sheet below spells its colour out in numbers, so a change to kSkyBlue has to be
    // repeated there.
    CB_tmax->setPalette(palette);
    // Fusion would shade the face; the list shows its colour plainly.
    CB_tmax->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(166, 202, 240); }"));
    LowerLabels(P_ut);
}

// These texts are fixed and follow no model value. The two figures belong together (1 / 10 kHz =
// 100 us), so change both or neither.
void TForm1::BuildSamplingPanel() {
    Label(P_abtast, "Label2", {15, 10}, QStringLiteral("Abtastfrequenz  f_abt = 10 kHz"));
    Label(P_abtast, "Label3", {8, 30}, QStringLiteral("Abtastzeit T_abt=1/f_abt=100 us"));
    LowerLabels(P_abtast);
}

// U max, L_umin, L_stufe and L_duq start with their own names as text; ShowConverterTexts replaces
// these with the model's values.
void TForm1::BuildConverterPanel() {
    Label(P_ad, "Label4", {8, 8}, QStringLiteral("Kennwerte der A / D - Wandlung"));
    RG_unibip = new TRadioGroup(
        P_ad, QStringLiteral("RG_unibip"), {8, 20, 130, 45},
        {QStringLiteral("Bipolares Signal"), QStringLiteral("Unipolares Signal")}, 0);
    Label(P_ad, "Label12", {15, 70}, QStringLiteral("Wandler-Spannungsbereich"));
    Label(P_ad, "Label5", {21, 91}, "U max =" + Blanks(24) + "V");
    E_umax = new TEntryField(P_ad, QStringLiteral("E_umax"), {69, 89}, QStringLiteral("E_umax"));
    L_umin = Label(P_ad, "L_umin", {21, 111}, QStringLiteral("L_umin"));
    L_aufl = Label(P_ad, "L_aufl", {15, 152}, QStringLiteral("Wandler-Auflösung (inkl. VZ)"));
    Label(P_ad, "Label17", {20, 172}, QStringLiteral("N = "));
    CB_nbit = new TDropDownList(P_ad, QStringLiteral("CB_nbit"), {78, 168, 60, 21},
                                BitCountItemTexts(), kDefaultResolutionItem, 12);
    Label(P_ad, "Label14", {15, 190}, QStringLiteral("Anzahl möglicher Signalwerte"));
    Label(P_ad, "Label18", {20, 210}, QStringLiteral("n = "));
    // Starts on the same item index as CB_nbit, so the two item lists must run in the same order
    // for bit count and level count to agree.
    CB_n = new TDropDownList(P_ad, QStringLiteral("CB_n"), {46, 206, 91, 21}, LevelCountItemTexts(),
                             kDefaultResolutionItem, 11);
    Label(P_ad, "Label15", {15, 232}, QStringLiteral("Stufenhöhe"));
    L_stufe = Label(P_ad, "L_stufe", {24, 250}, QStringLiteral("L_stufe"));
    Label(P_ad, "Label16", {15, 268}, QStringLiteral("Maximaler Quantisierungsfehler"));
    L_duq = Label(P_ad, "L_duq", {24, 288}, QStringLiteral("L_duq"));
    // Lies in the gap between L_umin and L_aufl, from y 128 to 150. Its place stays empty until
    // Redraw finds the model overdriven and shows it.
    P_ueber = new TPanel(P_ad, QStringLiteral("P_ueber"), {2, 128, 176, 22}, ToQColor(kRed));
    P_ueber->setCaption(QStringLiteral("AD-Wandler übersteuert!"));
    LowerLabels(P_ad);
}

// Creation order matters here because neighbours overlap. The upper legend panels cover y 4 to 52
// and the lower ones start at 52, so in each column the lower panel, made second, covers the
// shared row of pixels.
void TForm1::BuildSelectionPanel() {
    const QColor white = ToQColor(kWhite);
    CB_tabt = new TCheckBox(P_wahl, QStringLiteral("CB_tabt"), {470, 27, 167, 17},
                            QStringLiteral("Abtastzeitpunkte eintragen"));
    CB_udisk = new TCheckBox(P_wahl, QStringLiteral("CB_udisk"), {470, 79, 175, 17},
                             QStringLiteral("Mögliche Signalwerte eintragen"));
    // The three dividers come before the legend panels: Panel3 ends at x 659 while the error
    // legends start at 658, and these are to lie on top.
    new TPanel(P_wahl, QStringLiteral("Panel1"), {215, 4, 8, 96}, ToQColor(kGrey));
    new TPanel(P_wahl, QStringLiteral("Panel2"), {445, 4, 8, 96}, ToQColor(kGrey));
    new TPanel(P_wahl, QStringLiteral("Panel3"), {651, 4, 8, 96}, ToQColor(kGrey));
    CB_quant1 = LegendPanel(P_wahl, "P_quant1", {658, 4, 163, 49}, kFuchsia, white, "Label13",
                            {17, 9}, QStringLiteral("Fehler-Treppensignal Uq ( t ) "), "CB_quant1",
                            {20, 25, 155, 17}, QStringLiteral("durch Quantisierung"));
    // The box would reach to x 20 + 163 = 183 in a panel 163 wide, so its right end is clipped.
    // FocusFrameStyle therefore draws the focus frame around the visible part only.
    CB_quant2 = LegendPanel(P_wahl, "P_quant2", {658, 52, 163, 49}, kMaroon, white, "Label21",
                            {17, 9}, QStringLiteral("Signal-Fehler"), "CB_quant2",
                            {20, 26, 163, 17}, QStringLiteral("U4 ( t ) = U ( t ) - U 2 ( t )"));
    CB_2 = LegendPanel(P_wahl, "P_2", {223, 4, 222, 49}, kBlue, white, "Label23", {25, 9},
                       QStringLiteral("Darstellung als WERTdiskretes,"), "CB_2", {23, 25, 184, 17},
                       QStringLiteral("ZEITkontinuierliches Signal  U2 ( t )"));
    // The panel names do not follow the box names: Panel4 holds CB_1, and Panel5 further down
    // holds CB_4. Black text is used on this panel, where the other legends have white.
    CB_1 = LegendPanel(P_wahl, "Panel4", {4, 4, 211, 49}, kLime, ToQColor(kBlack), "Label11",
                       {13, 9}, QStringLiteral("Darstellung als WERTkontinuierliches, "), "CB_1",
                       {13, 25, 184, 17}, QStringLiteral("ZEITkontinuierliches Signal  U ( t )"));
    CB_3 = LegendPanel(P_wahl, "P_3", {4, 52, 211, 49}, kRed, white, "Label1", {13, 9},
                       QStringLiteral("Darstellung als WERTkontinuierliches, "), "CB_3",
                       {13, 25, 192, 17}, QStringLiteral("ZEITdiskretes Signal  U1 [ n T_abt ]"));
    CB_4 = LegendPanel(P_wahl, "Panel5", {223, 52, 222, 49}, kGreen, white, "Label26", {25, 9},
                       QStringLiteral("Darstellung als WERTdiskretes,"), "CB_4", {23, 25, 192, 17},
                       QStringLiteral("ZEITdiskretes Signal  U3 [ n T_abt ]"));
    // A thin line between the two grid boxes, from x 452 to 653. Made after Panel2 and Panel3, it
    // runs over their edges and leaves no gap at either end.
    new TPanel(P_wahl, QStringLiteral("Panel6"), {452, 53, 201, 2}, white);

    Label(P_wahl, "Label22", {470, 13}, QStringLiteral("Raster zur Zeit-Diskretisierung"));
    L_qrast =
        Label(P_wahl, "L_qrast", {470, 63}, QStringLiteral("Raster der Signal-Quantisierung"));
    // L_ueff, L_uqeff and L_sn3 start empty; ShowDiagramControls sets their captions before it
    // shows them.
    L_ueff = Label(P_wahl, "L_ueff", {861, 9});
    L_uqeff = Label(P_wahl, "L_uqeff", {861, 25});
    L_sn1 = Label(P_wahl, "L_sn1", {861, 43}, QStringLiteral("Abstand Signal / Geräusch"));
    L_sn2 = Label(P_wahl, "L_sn2", {860, 59}, QStringLiteral("S / N = U eff / Uq eff  "));
    L_sn3 = Label(P_wahl, "L_sn3", {860, 75});
    // Reaches only the labels directly on P_wahl; LegendPanel has already lowered the headings
    // inside the legends.
    LowerLabels(P_wahl);
}

// Call it only after the controls are built, as it dereferences the radio group. The order is
// independent of creation order: CB_2 comes before CB_1. Fetch the list again for each move,
// because the radio group's entry is whichever button is selected now.
std::vector<QWidget*> TForm1::TabRing() const {
    return {E_u0,      E_us,    E_f,  E_phi,   CB_tmax,  RG_unibip->selectedButton(),
            E_umax,    CB_nbit, CB_n, CB_tabt, CB_udisk, CB_quant1,
            CB_quant2, CB_2,    CB_1, CB_3,    CB_4,     B_ende};
}

} // namespace kvantolab
