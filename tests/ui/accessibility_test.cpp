// What a screen reader learns through Qt's accessibility interfaces: a German name for every
// control that takes the focus, and a description of the diagram that follows every redraw.
#include "form_fixture.h"

#include "ui/diagram_view.h"
#include "ui/widgets/radio_group.h"

#include <QAccessible>
#include <QComboBox>
#include <QTest>

using kvantolab::testing::FormFixture;

namespace {

QString AccessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(which) : QString();
}

// The name a screen reader gives the control: its own, or where Qt names a list by its value
// (on Linux), the name of the label the list is labelled by.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    const QString name = face->text(QAccessible::Name);
    if (name != face->text(QAccessible::Value))
        return name;
    const auto labels = face->relations(QAccessible::Label);
    return labels.size() == 1 ? labels.first().first->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<FormFixture>(); }
    void cleanup() { f_.reset(); }

    // Each control says what it is, taken from its label.
    void namesOfTheControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const char* const rows[][2] = {
            {"E_u0", "Uo in V"},
            {"E_us", "Amplitude |Us| in V"},
            {"E_f", "Frequenz f in kHz"},
            {"E_phi", "Phase phi in Grad"},
            {"CB_tmax", "t max in ms"},
            {"E_umax", "U max in V"},
            {"CB_nbit", "Auflösung N in Bit"},
            {"CB_n", "Anzahl n der Signalwerte"},
            {"RG_unibip_item0", "Bipolares Signal"},
            {"RG_unibip_item1", "Unipolares Signal"},
            {"CB_1", "Wertkontinuierliches, zeitkontinuierliches Signal U(t)"},
            {"CB_2", "Wertdiskretes, zeitkontinuierliches Signal U2(t)"},
            {"CB_3", "Wertkontinuierliches, zeitdiskretes Signal U1[n T_abt]"},
            {"CB_4", "Wertdiskretes, zeitdiskretes Signal U3[n T_abt]"},
            {"CB_quant1", "Fehler-Treppensignal Uq(t) durch Quantisierung"},
            {"CB_quant2", "Signal-Fehler U4(t) = U(t) - U2(t)"},
            {"CB_tabt", "Raster zur Zeit-Diskretisierung: Abtastzeitpunkte eintragen"},
            {"CB_udisk", "Raster der Signal-Quantisierung: Mögliche Signalwerte eintragen"},
            {"B_ende", "Beenden"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
    void namesOfTheControls() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* widget = f_->find(control.toLatin1().constData());
        QVERIFY(widget != nullptr);
        QCOMPARE(SpokenName(widget), name);
    }

    // No control that takes the focus is left to be named by its value alone.
    void everyFocusableControlIsNamed() {
        int named = 0;
        for (QWidget* widget : f_->form().findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(&f_->form()))
                continue;
            const QString name = SpokenName(widget);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(name != AccessibleText(widget, QAccessible::Value),
                     qPrintable(widget->objectName()));
            QVERIFY2(!name.contains(QLatin1String("  ")), qPrintable(widget->objectName()));
            ++named;
        }
        // The 18 stops of the tab order and the option not selected.
        QCOMPARE(named, 19);
    }

    // The window keeps its title as its name; the diagram has a name of its own and a
    // description that follows every redraw.
    void diagramDescription() {
        QCOMPARE(AccessibleText(&f_->form(), QAccessible::Name), f_->form().windowTitle());
        QObject* diagram = f_->form().diagramView();
        QCOMPARE(AccessibleText(diagram, QAccessible::Name), QStringLiteral("Diagramm"));
        auto description = [diagram] { return AccessibleText(diagram, QAccessible::Description); };
        QCOMPARE(description(),
                 QStringLiteral("Keine Darstellung eingeschaltet. Raster: Abtastzeitpunkte, "
                                "mögliche Signalwerte. Zeitbereich 0 bis t max = 5.000 ms. "
                                "Auflösung N = 4 Bit. AD-Wandler nicht übersteuert."));

        f_->click(f_->find("CB_1"));
        f_->click(f_->find("CB_quant2"));
        QVERIFY2(description().startsWith(
                     QStringLiteral("Eingeschaltet: Signal U(t), Signal-Fehler U4(t). ")),
                 qPrintable(description()));
        f_->click(f_->find("CB_tabt"));
        QVERIFY(description().contains(QStringLiteral("Raster: mögliche Signalwerte. ")));
        QVERIFY(f_->choose(f_->find<QComboBox>("CB_nbit"), 6));
        QVERIFY2(description().contains(QStringLiteral(" Auflösung N = 8 Bit. ")),
                 qPrintable(description()));
        // Beyond 6 bits the level grid is not drawn.
        QVERIFY(!description().contains(QStringLiteral("Raster")));
        QVERIFY(f_->choose(f_->find<QComboBox>("CB_tmax"), 10));
        QVERIFY(description().contains(QStringLiteral(" t max = 10.000 ms. ")));
        f_->click(f_->find<kvantolab::TRadioGroup>("RG_unibip")->button(1));
        QVERIFY(description().endsWith(QStringLiteral(" AD-Wandler übersteuert!")));
    }

private:
    std::unique_ptr<FormFixture> f_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
