// The window's layout: every control where it belongs, with its text, colour and stacking.
#include "form_fixture.h"

#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

using kvantolab::TForm1;
using kvantolab::TLabel;
using kvantolab::TPanel;
using kvantolab::testing::FormFixture;

namespace {

QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

struct Placed {
    const char* name;
    const char* parent;
    QRect geometry;
};

// Controls whose place and size are fixed.
const Placed kPlaced[] = {
    {"P_ut", "Form1", {824, 0, 180, 170}},        {"P_abtast", "Form1", {824, 171, 180, 53}},
    {"P_ad", "Form1", {823, 222, 180, 310}},      {"P_wahl", "Form1", {2, 558, 1001, 103}},
    {"P_tmin", "Form1", {30, 543, 100, 18}},      {"P_tmax", "Form1", {720, 543, 100, 18}},
    {"B_ende", "Form1", {824, 534, 177, 26}},     {"E_u0", "P_ut", {56, 22, 60, 21}},
    {"E_us", "P_ut", {57, 45, 60, 21}},           {"E_f", "P_ut", {57, 68, 60, 21}},
    {"E_phi", "P_ut", {57, 91, 60, 21}},          {"CB_tmax", "P_ut", {56, 140, 60, 21}},
    {"RG_unibip", "P_ad", {8, 20, 130, 45}},      {"E_umax", "P_ad", {69, 89, 60, 21}},
    {"P_ueber", "P_ad", {2, 128, 176, 22}},       {"CB_nbit", "P_ad", {78, 168, 60, 21}},
    {"CB_n", "P_ad", {46, 206, 91, 21}},          {"Panel4", "P_wahl", {4, 4, 211, 49}},
    {"CB_1", "Panel4", {13, 25, 184, 17}},        {"P_3", "P_wahl", {4, 52, 211, 49}},
    {"CB_3", "P_3", {13, 25, 192, 17}},           {"Panel1", "P_wahl", {215, 4, 8, 96}},
    {"P_2", "P_wahl", {223, 4, 222, 49}},         {"CB_2", "P_2", {23, 25, 184, 17}},
    {"Panel5", "P_wahl", {223, 52, 222, 49}},     {"CB_4", "Panel5", {23, 25, 192, 17}},
    {"Panel2", "P_wahl", {445, 4, 8, 96}},        {"CB_tabt", "P_wahl", {470, 27, 167, 17}},
    {"Panel6", "P_wahl", {452, 53, 201, 2}},      {"CB_udisk", "P_wahl", {470, 79, 175, 17}},
    {"Panel3", "P_wahl", {651, 4, 8, 96}},        {"P_quant1", "P_wahl", {658, 4, 163, 49}},
    {"CB_quant1", "P_quant1", {20, 25, 155, 17}}, {"P_quant2", "P_wahl", {658, 52, 163, 49}},
    {"CB_quant2", "P_quant2", {20, 26, 163, 17}},
};

// Labels with a fixed text: their place, and the width their text has in Tahoma.
const Placed kFixedLabels[] = {
    {"Label10", "P_ut", {8, 6, 143, 13}},      {"Label9", "P_ut", {25, 26, 105, 13}},
    {"Label8", "P_ut", {12, 50, 118, 13}},     {"Label7", "P_ut", {34, 75, 107, 13}},
    {"Label6", "P_ut", {25, 95, 105, 13}},     {"Label20", "P_ut", {8, 120, 140, 13}},
    {"Label19", "P_ut", {16, 145, 120, 13}},   {"Label2", "P_abtast", {15, 10, 153, 13}},
    {"Label3", "P_abtast", {8, 30, 164, 13}},  {"Label4", "P_ad", {8, 8, 156, 13}},
    {"Label12", "P_ad", {15, 70, 132, 13}},    {"Label5", "P_ad", {21, 91, 119, 13}},
    {"Label17", "P_ad", {20, 172, 21, 13}},    {"Label14", "P_ad", {15, 190, 139, 13}},
    {"Label18", "P_ad", {20, 210, 20, 13}},    {"Label15", "P_ad", {15, 232, 56, 13}},
    {"Label16", "P_ad", {15, 268, 151, 13}},   {"Label11", "Panel4", {13, 9, 182, 13}},
    {"Label1", "P_3", {13, 9, 182, 13}},       {"Label23", "P_2", {25, 9, 149, 13}},
    {"Label26", "Panel5", {25, 9, 149, 13}},   {"Label22", "P_wahl", {470, 13, 145, 13}},
    {"L_qrast", "P_wahl", {470, 63, 153, 13}}, {"Label13", "P_quant1", {17, 9, 141, 13}},
    {"Label21", "P_quant2", {17, 9, 62, 13}},  {"L_sn1", "P_wahl", {861, 43, 126, 13}},
    {"L_sn2", "P_wahl", {860, 59, 107, 13}},
};

// Labels whose text the program sets: only their place is fixed.
const Placed kSelfSizing[] = {
    {"L_umin", "P_ad", {21, 111, 0, 13}},  {"L_aufl", "P_ad", {15, 152, 0, 13}},
    {"L_stufe", "P_ad", {24, 250, 0, 13}}, {"L_duq", "P_ad", {24, 288, 0, 13}},
    {"L_ueff", "P_wahl", {861, 9, 0, 13}}, {"L_uqeff", "P_wahl", {861, 25, 0, 13}},
    {"L_sn3", "P_wahl", {860, 75, 0, 13}},
};

struct Captioned {
    const char* name;
    QString text;
};

QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* panel = qobject_cast<TPanel*>(w))
        return panel->caption();
    return QStringLiteral("<no text>");
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanupTestCase() { fixture_.reset(); }

    void titleAndClientArea() {
        TForm1& form = fixture_->form();
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f "
                                "* t + phi )      ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION "
                                "02.00 "));
        QCOMPARE(form.size(), QSize(1002, 674));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.font().pixelSize(), 11);
    }

    void everyControlInPlace() {
        for (const Placed& p : kPlaced) {
            QWidget* w = fixture_->find(p.name);
            QVERIFY2(w != nullptr, p.name);
            QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
            if (w->geometry() != p.geometry)
                QFAIL(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                     .arg(QString::fromLatin1(p.name))
                                     .arg(w->x())
                                     .arg(w->y())
                                     .arg(w->width())
                                     .arg(w->height())));
        }
        // A label is as wide as its text; the face in use may differ from Tahoma by a few
        // pixels over a line, and its blank is half a pixel wider.
        for (const Placed& p : kFixedLabels) {
            QWidget* w = fixture_->find(p.name);
            QVERIFY2(w != nullptr, p.name);
            QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
            QCOMPARE(w->pos(), p.geometry.topLeft());
            QCOMPARE(w->height(), 13);
            QCOMPARE(w->width(),
                     w->fontMetrics().horizontalAdvance(qobject_cast<QLabel*>(w)->text()));
            const QString text = qobject_cast<QLabel*>(w)->text();
            const int tolerance = 4 + static_cast<int>(text.count(QLatin1Char(' '))) / 2;
            QVERIFY2(std::abs(w->width() - p.geometry.width()) <= tolerance, p.name);
        }
        for (const Placed& p : kSelfSizing) {
            QWidget* w = fixture_->find(p.name);
            QVERIFY2(w != nullptr, p.name);
            QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
            QCOMPARE(w->pos(), p.geometry.topLeft());
            QCOMPARE(w->height(), 13);
            auto* label = qobject_cast<QLabel*>(w);
            if (!label->text().isEmpty())
                QCOMPARE(w->width(), w->fontMetrics().horizontalAdvance(label->text()));
        }
    }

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
        for (const Captioned& c : texts)
            QCOMPARE(TextOf(fixture_->find(c.name)), c.text);
        auto* rg = fixture_->find<kvantolab::TRadioGroup>("RG_unibip");
        QCOMPARE(rg->button(0)->text(), QStringLiteral("Bipolares Signal"));
        QCOMPARE(rg->button(1)->text(), QStringLiteral("Unipolares Signal"));
    }

    void listItems() {
        auto items = [this](const char* name) {
            QStringList texts;
            auto* list = fixture_->find<QComboBox>(name);
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            return texts;
        };
        QCOMPARE(items("CB_tmax"), QStringList({"  0.5", "   1", "   2", "   3", "   4", "   5",
                                                "   6", "   7", "   8", "   9", "  10"}));
        QCOMPARE(items("CB_nbit"), QStringList({"   2 Bit", "   3 Bit", "   4 Bit", "   5 Bit",
                                                "   6 Bit", "   7 Bit", "   8 Bit", " 10 Bit",
                                                " 12 Bit", " 16 Bit", " 20 Bit", " 24 Bit"}));
        QCOMPARE(items("CB_n"),
                 QStringList({Blanks(15) + "4 ", Blanks(15) + "8", Blanks(14) + "16",
                              Blanks(14) + "32", Blanks(14) + "64", Blanks(12) + "128",
                              Blanks(12) + "256", Blanks(9) + "1.024", Blanks(9) + "4.096",
                              Blanks(7) + "65.536", Blanks(2) + "1.048.576", "16.777.216"}));
        QCOMPARE(fixture_->find<QComboBox>("CB_tmax")->maxVisibleItems(), 11);
        QCOMPARE(fixture_->find<QComboBox>("CB_nbit")->maxVisibleItems(), 12);
        QCOMPARE(fixture_->find<QComboBox>("CB_n")->maxVisibleItems(), 11);
        for (const char* name : {"CB_tmax", "CB_nbit", "CB_n"})
            QVERIFY(!fixture_->find<QComboBox>(name)->isEditable());
    }

    void panelColours() {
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
        // Legend texts are white, but black on the lime panel.
        QCOMPARE(fixture_->find("CB_1")->palette().color(QPalette::WindowText), QColor(Qt::black));
        for (const char* name : {"CB_2", "CB_3", "CB_4", "CB_quant1", "CB_quant2", "Label13"})
            QCOMPARE(fixture_->find(name)->palette().color(QPalette::WindowText),
                     QColor(Qt::white));
    }

    // A later sibling lies above an earlier one; labels lie beneath all other children.
    void stacking() {
        auto order = [this](const char* parent) {
            QStringList names;
            QWidget* owner =
                qstrcmp(parent, "Form1") == 0 ? &fixture_->form() : fixture_->find(parent);
            for (QObject* child : owner->children())
                if (auto* w = qobject_cast<QWidget*>(child); w && !w->objectName().isEmpty())
                    names << w->objectName();
            return names;
        };
        QCOMPARE(order("Form1"),
                 QStringList({"DiagramView", "P_ut", "P_abtast", "P_ad", "P_wahl", "P_tmin",
                              "P_tmax", "B_ende"}));
        const QStringList ad = order("P_ad");
        const QStringList windowedAd{"RG_unibip", "E_umax", "CB_nbit", "CB_n", "P_ueber"};
        QCOMPARE(ad.mid(ad.size() - windowedAd.size()), windowedAd);
        const QStringList wahl = order("P_wahl");
        const QStringList windowedWahl{"CB_tabt", "CB_udisk", "Panel1",   "Panel2",
                                       "Panel3",  "P_quant1", "P_quant2", "P_2",
                                       "Panel4",  "P_3",      "Panel5",   "Panel6"};
        QCOMPARE(wahl.mid(wahl.size() - windowedWahl.size()), windowedWahl);
        for (const QString& name : wahl.mid(0, wahl.size() - windowedWahl.size()))
            QVERIFY2(qobject_cast<TLabel*>(fixture_->find(qPrintable(name))), qPrintable(name));
        // So Panel6 runs over the edges of the separators beside it.
        QWidget* wahlPanel = fixture_->find("P_wahl");
        QCOMPARE(wahlPanel->childAt(652, 53)->objectName(), QStringLiteral("Panel6"));
        QCOMPARE(wahlPanel->childAt(658, 20)->objectName(), QStringLiteral("P_quant1"));
    }

    void nothingMovesOnResize() {
        TForm1& form = fixture_->form();
        const QRect before = fixture_->find("B_ende")->geometry();
        form.resize(1400, 900);
        QCOMPARE(fixture_->find("B_ende")->geometry(), before);
        QCOMPARE(fixture_->find("P_wahl")->geometry(), QRect(2, 558, 1001, 103));
        form.resize(1002, 674);
    }

private:
    std::unique_ptr<FormFixture> fixture_;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
