// The window's fixed texts, the items of its lists and the colours of its panels and legends.
#include "form_fixture.h"

#include "plot/views.h"
#include "ui/legend_table.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <utility>

using kvantolab::TPanel;
using kvantolab::testing::FormFixture;

namespace {

// Gives a run of n blanks for the expected texts. The comparisons are exact, so a gap one blank
// too short or too long fails: Label9 expects 4 characters, 25 blanks and "V", 30 characters
// together.
QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// One expected row: the object name to look up and the exact text, leading and trailing blanks
// included. Rows are filled by position, so the name stays first.
struct Captioned {
    const char* name;
    QString text;
};

// Tries the widget kinds in turn and returns the text of the first that fits. Casting a null
// pointer gives null again, so a name that finds no widget runs through to the last return instead
// of crashing.
QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // The common base class serves check boxes and push buttons alike.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* panel = qobject_cast<TPanel*>(w))
        return panel->caption();
    // A visible marker rather than an empty string, so that a missing control or one of another
    // kind shows up in the failure output and cannot match an empty expected text.
    return QStringLiteral("<no text>");
}

} // namespace

// The test slots only read the window as it stands after start-up, so they share one fixture and
// do not depend on each other's order. A new slot that changes a text, a list or a colour has to
// restore it.
class LayoutTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanupTestCase() { fixture_.reset(); }

    void fixedTexts() {
        const Captioned texts[] = {
            {"Label10", QStringLiteral("Wertkontinuierliche Spannung")},
            {"Label9", "Uo =" + Blanks(25) + "V"},
            {"Label8", "| Us | =" + Blanks(25) + "V"},
            {"Label7", "f =" + Blanks(25) + "kHz"},
            {"Label6", "phi =" + Blanks(25) + QStringLiteral("°")},
            {"Label20", QStringLiteral("Zeitbereich  0 <= t <= t max")},
            {"Label19", "t max =" + Blanks(23) + "ms"},
            {"Label2", QStringLiteral("Abtastfrequenz  f_abt = 10 kHz")},
            {"Label3", QStringLiteral("Abtastzeit T_abt=1/f_abt=100 us")},
            {"Label4", QStringLiteral("Kennwerte der A / D - Wandlung")},
            {"Label12", QStringLiteral("Wandler-Spannungsbereich")},
            {"Label5", "U max =" + Blanks(24) + "V"},
            {"P_ueber", QStringLiteral("AD-Wandler übersteuert!")},
            {"L_aufl", QStringLiteral("Wandler-Auflösung (inkl. VZ)")},
            {"Label17", QStringLiteral("N = ")},
            {"Label14", QStringLiteral("Anzahl möglicher Signalwerte")},
            {"Label18", QStringLiteral("n = ")},
            {"Label15", QStringLiteral("Stufenhöhe")},
            {"Label16", QStringLiteral("Maximaler Quantisierungsfehler")},
            {"Label11", QStringLiteral("Darstellung als WERTkontinuierliches, ")},
            {"CB_1", QStringLiteral("ZEITkontinuierliches Signal  U ( t )")},
            {"Label1", QStringLiteral("Darstellung als WERTkontinuierliches, ")},
            {"CB_3", QStringLiteral("ZEITdiskretes Signal  U1 [ n T_abt ]")},
            {"Label23", QStringLiteral("Darstellung als WERTdiskretes,")},
            {"CB_2", QStringLiteral("ZEITkontinuierliches Signal  U2 ( t )")},
            {"Label26", QStringLiteral("Darstellung als WERTdiskretes,")},
            {"CB_4", QStringLiteral("ZEITdiskretes Signal  U3 [ n T_abt ]")},
            {"Label22", QStringLiteral("Raster zur Zeit-Diskretisierung")},
            {"CB_tabt", QStringLiteral("Abtastzeitpunkte eintragen")},
            {"L_qrast", QStringLiteral("Raster der Signal-Quantisierung")},
            {"CB_udisk", QStringLiteral("Mögliche Signalwerte eintragen")},
            {"Label13", QStringLiteral("Fehler-Treppensignal Uq ( t ) ")},
            {"CB_quant1", QStringLiteral("durch Quantisierung")},
            {"Label21", QStringLiteral("Signal-Fehler")},
            {"CB_quant2", QStringLiteral("U4 ( t ) = U ( t ) - U 2 ( t )")},
            {"L_sn1", QStringLiteral("Abstand Signal / Geräusch")},
            {"L_sn2", QStringLiteral("S / N = U eff / Uq eff  ")},
            {"B_ende", QStringLiteral("Beenden")},
        };
        // A failed QCOMPARE leaves the whole slot, so the rows after the first mismatch go
        // unchecked in that run.
        for (const Captioned& c : texts)
            QCOMPARE(TextOf(fixture_->find(c.name)), c.text);
        // The radio group's captions sit on its two buttons, which are reached by index through
        // the group and not by object name: 0 is bipolar, 1 unipolar.
        auto* rg = fixture_->find<kvantolab::TRadioGroup>("RG_unibip");
        QCOMPARE(rg->button(0)->text(), QStringLiteral("Bipolares Signal"));
        QCOMPARE(rg->button(1)->text(), QStringLiteral("Unipolares Signal"));
    }

    void listItems() {
        // Reads the item texts in index order, padding included. The name must belong to an
        // existing list, since the pointer is used directly.
        auto items = [this](const char* name) {
            QStringList texts;
            auto* list = fixture_->find<QComboBox>(name);
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            return texts;
        };
        QCOMPARE(items("CB_tmax"), QStringList({"  0.5", "   1", "   2", "   3", "   4", "   5",
                                                "   6", "   7", "   8", "   9", "  10"}));
        // The padding is part of the item: three blanks before a one-digit number, one before a
        // two-digit number.
        QCOMPARE(items("CB_nbit"), QStringList({"   2 Bit", "   3 Bit", "   4 Bit", "   5 Bit",
                                                "   6 Bit", "   7 Bit", "   8 Bit", " 10 Bit",
                                                " 12 Bit", " 16 Bit", " 20 Bit", " 24 Bit"}));
        // Row for row these are the powers of two of the bit counts in CB_nbit, with dots between
        // the thousands: the eighth items are " 10 Bit" and 1.024, the last ones " 24 Bit" and
        // 16.777.216. An item added to one list needs its partner at the same index in the other.
        // The leading blanks shrink from 15 to none as the numbers grow, and only the first item
        // also ends in a blank.
        QCOMPARE(items("CB_n"),
                 QStringList({Blanks(15) + "4 ", Blanks(15) + "8", Blanks(14) + "16",
                              Blanks(14) + "32", Blanks(14) + "64", Blanks(12) + "128",
                              Blanks(12) + "256", Blanks(9) + "1.024", Blanks(9) + "4.096",
                              Blanks(7) + "65.536", Blanks(2) + "1.048.576", "16.777.216"}));
        // The limit equals the number of items for CB_tmax (11) and CB_nbit (12), but for CB_n it
        // is 11 with 12 items.
        QCOMPARE(fixture_->find<QComboBox>("CB_tmax")->maxVisibleItems(), 11);
        QCOMPARE(fixture_->find<QComboBox>("CB_nbit")->maxVisibleItems(), 12);
        QCOMPARE(fixture_->find<QComboBox>("CB_n")->maxVisibleItems(), 11);
        for (const char* name : {"CB_tmax", "CB_nbit", "CB_n"})
            QVERIFY(!fixture_->find<QComboBox>(name)->isEditable());
    }

    void panelColours() {
        // Fixed RGB values, independent of the plot code. The loop over the legends below compares
        // some panels with the view colours as well, so changing a view's colour means changing it
        // on its panel and in this table too.
        const std::pair<const char*, QColor> colours[] = {
            {"P_ut", QColor(166, 202, 240)},   {"P_abtast", QColor(192, 220, 192)},
            {"P_ad", QColor(0, 255, 255)},     {"P_wahl", QColor(255, 255, 0)},
            {"P_tmin", QColor(166, 202, 240)}, {"P_tmax", QColor(166, 202, 240)},
            {"Panel4", QColor(0, 255, 0)},     {"P_3", QColor(255, 0, 0)},
            {"P_2", QColor(0, 0, 255)},        {"Panel5", QColor(0, 128, 0)},
            {"P_quant1", QColor(255, 0, 255)}, {"P_quant2", QColor(128, 0, 0)},
            {"Panel1", QColor(128, 128, 128)}, {"Panel2", QColor(128, 128, 128)},
            {"Panel3", QColor(128, 128, 128)}, {"Panel6", QColor(255, 255, 255)},
            {"P_ueber", QColor(255, 0, 0)}};
        for (const auto& [name, colour] : colours)
            QCOMPARE(fixture_->find<TPanel>(name)->color(), colour);
        // Each legend panel has the colour its view is drawn in.
        for (const kvantolab::Legend& legend : kvantolab::kLegends) {
            // The result is dereferenced at once, so every bit in kLegends must have a view.
            const kvantolab::Rgb c = kvantolab::ViewOfBit(legend.bit)->colour;
            QCOMPARE(fixture_->find<TPanel>(legend.panelName)->color(), QColor(c.r, c.g, c.b));
        }
        // Legend texts are white, but black on the lime panel of the continuous signal.
        for (const kvantolab::Legend& legend : kvantolab::kLegends) {
            // The choice hangs on the view bit and not on the panel's colour, so a legend given
            // another light colour would still be expected to have white text.
            const QColor text =
                legend.bit == kvantolab::kShowCurve ? QColor(Qt::black) : QColor(Qt::white);
            // A legend's text is split between a check box and a label, and both must have the
            // same colour.
            QCOMPARE(fixture_->find(legend.boxName)->palette().color(QPalette::WindowText), text);
            QCOMPARE(fixture_->find(legend.labelName)->palette().color(QPalette::WindowText), text);
        }
    }

private:
    // Held by pointer so that the window is built in initTestCase, when the QApplication exists,
    // and destroyed in cleanupTestCase, before the application ends.
    std::unique_ptr<FormFixture> fixture_;
};

// Supplies main(), which creates the QApplication and runs the private slots. The .moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(LayoutTextsTest)
#include "layout_texts_test.moc"
