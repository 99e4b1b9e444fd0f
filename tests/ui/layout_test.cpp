// The window's layout: its properties (sizes the pictures depend on, controls inside their
// parents, the designed overlaps, the tab ring), texts, colours and stacking.
#include "form_fixture.h"

#include "plot/diagram.h"
#include "plot/views.h"
#include "ui/diagram_view.h"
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

#include <set>
#include <utility>

using kvantolab::TForm1;
using kvantolab::TLabel;
using kvantolab::TPanel;
using kvantolab::testing::FormFixture;

namespace {

QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// Sibling controls that overlap by design: P_ad over the bottom rows of P_abtast, B_ende and
// the time panels over the top edge of P_wahl, the legend panels over each other's edges and
// over Panel3, Panel6 over the edges of Panel2 and Panel3.
const std::set<std::pair<QString, QString>> kDesignedOverlaps{
    {"P_abtast", "P_ad"},     {"P_wahl", "P_tmin"}, {"P_wahl", "P_tmax"},   {"P_wahl", "B_ende"},
    {"Panel4", "P_3"},        {"P_2", "Panel5"},    {"Panel3", "P_quant1"}, {"Panel3", "P_quant2"},
    {"P_quant1", "P_quant2"}, {"Panel2", "Panel6"}, {"Panel3", "Panel6"},
};

// Every named control of the window below `parent`, the diagram view aside.
QList<QWidget*> Controls(QWidget* parent) {
    QList<QWidget*> controls;
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName() == QStringLiteral("DiagramView") ||
            w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        controls << w;
    }
    return controls;
}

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
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.font().pixelSize(), 11);
    }

    // The client area holds the diagram at the top left, with the time panels where the
    // pictures put them; the diagram view lies beneath every other control.
    void sizesThePicturesDependOn() {
        TForm1& form = fixture_->form();
        QCOMPARE(form.size(), QSize(1002, 674));
        QWidget* view = form.diagramView();
        QCOMPARE(view->pos(), QPoint(0, 0));
        QCOMPARE(view->width(), kvantolab::kDiagramWidth);
        QCOMPARE(view->height(), form.height());
        QCOMPARE(form.children().indexOf(view), 0);
        for (const char* name : {"P_tmin", "P_tmax"})
            QCOMPARE(fixture_->find(name)->size(),
                     QSize(kvantolab::kTimePanelWidth, kvantolab::kTimePanelHeight));
        QCOMPARE(fixture_->find("P_tmin")->pos(),
                 QPoint(kvantolab::kTminPanelPos.x, kvantolab::kTminPanelPos.y));
        QCOMPARE(fixture_->find("P_tmax")->pos(),
                 QPoint(kvantolab::kTmaxPanelPos.x, kvantolab::kTmaxPanelPos.y));
        for (auto* field : form.findChildren<kvantolab::TEntryField*>())
            QCOMPARE(field->size(), QSize(60, 21));
    }

    // Every control begins inside its parent (check-box captions may run past its edge).
    void controlsStartInsideTheirParents() {
        for (QWidget* w : Controls(&fixture_->form())) {
            const QRect parent = w->parentWidget()->rect();
            QVERIFY2(parent.contains(w->geometry().topLeft()), qPrintable(w->objectName()));
            // A label sizes itself to its text, which may not be set yet.
            if (qobject_cast<TLabel*>(w) == nullptr)
                QVERIFY2(w->width() > 0 && w->height() > 0, qPrintable(w->objectName()));
        }
    }

    // Among siblings, labels aside, only the designed overlaps occur.
    void overlapsAreThoseOfTheDesign() {
        std::set<std::pair<QString, QString>> overlaps;
        const QList<QWidget*> controls = Controls(&fixture_->form());
        for (QWidget* a : controls) {
            for (QWidget* b : controls) {
                if (a == b || a->parentWidget() != b->parentWidget() ||
                    qobject_cast<TLabel*>(a) != nullptr || qobject_cast<TLabel*>(b) != nullptr)
                    continue;
                const QList<QObject*> siblings = a->parentWidget()->children();
                if (siblings.indexOf(a) < siblings.indexOf(b) &&
                    a->geometry().intersects(b->geometry()))
                    overlaps.insert({a->objectName(), b->objectName()});
            }
        }
        QCOMPARE(overlaps, kDesignedOverlaps);
    }

    // A label is as wide as its text and one text cell high.
    void labelsFitTheirTexts() {
        for (auto* label : fixture_->form().findChildren<TLabel*>()) {
            QCOMPARE(label->height(), 13);
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }

    // Every control that takes the focus by Tab is in the tab ring, once.
    void tabRingCoversEveryFocusableControl() {
        TForm1& form = fixture_->form();
        const std::vector<QWidget*> ring = form.TabRing();
        const std::set<QWidget*> inRing(ring.begin(), ring.end());
        QCOMPARE(inRing.size(), ring.size());
        auto* group = fixture_->find<kvantolab::TRadioGroup>("RG_unibip");
        for (QWidget* w : form.findChildren<QWidget*>()) {
            // Popups of the lists are windows of their own.
            if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->window() != &form)
                continue;
            if (w == group->button(0) || w == group->button(1))
                QVERIFY(inRing.count(group->selectedButton()) == 1);
            else
                QVERIFY2(inRing.count(w) == 1, qPrintable(w->objectName()));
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
        // Each legend panel has the colour its view is drawn in.
        for (const kvantolab::Legend& legend : kvantolab::kLegends) {
            const kvantolab::Rgb c = kvantolab::ViewOfBit(legend.bit)->colour;
            QCOMPARE(fixture_->find<TPanel>(legend.panelName)->color(), QColor(c.r, c.g, c.b));
        }
        // Legend texts are white, but black on the lime panel of the continuous signal.
        for (const kvantolab::Legend& legend : kvantolab::kLegends) {
            const QColor text =
                legend.bit == kvantolab::kShowCurve ? QColor(Qt::black) : QColor(Qt::white);
            QCOMPARE(fixture_->find(legend.boxName)->palette().color(QPalette::WindowText), text);
            QCOMPARE(fixture_->find(legend.labelName)->palette().color(QPalette::WindowText), text);
        }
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
        QCOMPARE(order("Form1"), QStringList({"DiagramView", "P_ut", "P_abtast", "P_ad", "P_wahl",
                                              "P_tmin", "P_tmax", "B_ende"}));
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
