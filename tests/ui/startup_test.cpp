// The state right after start, the window's placement, the tab order and closing.
#include "form_fixture.h"

#include "ui/legend_table.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using kvantolab::TForm1;
using kvantolab::TPanel;
using kvantolab::WindowPosition;
using kvantolab::testing::FormFixture;

// Checks the window from its first moment to its end: where it is placed, which values and texts
// it starts with, how Tab travels through it, what it paints and how it closes. The placement test
// calls WindowPosition directly and needs no window. The other tests each build their own
// FormFixture, so none sees what another has changed. Several end by checking that no message
// appeared, because starting, tabbing through and closing must all be silent.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void placementOnScreens_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("position");
        // The rows agree with centring a window of 1020 by 758: (1024 - 1020) / 2 = 2 and (768 -
        // 758) / 2 = 5.
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(2, 5);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(450, 161);
        // One pixel too low for the window: -1 / 2 truncates to 0. The next row lacks two pixels
        // and gives -1.
        QTest::newRow("757 high") << QSize(1024, 757) << QPoint(2, 0);
        QTest::newRow("756 high") << QSize(1024, 756) << QPoint(2, -1);
        // A screen smaller than the window gives negative positions, not 0: -3 / 2 is -1 and -158
        // / 2 is -79.
        QTest::newRow("narrow") << QSize(1017, 600) << QPoint(-1, -79);
    }
    void placementOnScreens() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, position);
        QCOMPARE(WindowPosition(screen), position);
    }

    void stateRightAfterStart() {
        FormFixture fixture;
        TForm1& form = fixture.form();
        const kvantolab::TSignalModel& m = form.model();
        QCOMPARE(m.Selection, 0);
        QVERIFY(m.Uo == 0 && m.Us == 10 && m.Freq == 200 && m.Phi == 0 && m.Umax == 12);
        // 16 levels over -12 V to 12 V: the step is 24 / 16 = 1.5 V, the lowest level 12 - 15 *
        // 1.5 = -10.5 V, and dUq half a step. Binary floating point holds all three exactly, so ==
        // is fitting here.
        QVERIFY(m.dU == 1.5L && m.Umin == -10.5L && m.dUq == 0.75L);
        // 5 ms at 0.1 ms per sample.
        QCOMPARE(m.SampleCount, 50);
        QVERIFY(!m.Overdriven);

        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            QVERIFY2(!fixture.find<QCheckBox>(legend.boxName)->isChecked(), legend.boxName);
        QVERIFY(fixture.find<QCheckBox>("CB_tabt")->isChecked());
        QVERIFY(fixture.find<QCheckBox>("CB_udisk")->isChecked());
        QVERIFY(fixture.find("CB_udisk")->isVisible());
        QVERIFY(fixture.find("L_qrast")->isVisible());
        QVERIFY(!fixture.find("P_ueber")->isVisible());
        // These figures belong to a selection, and nothing is selected yet.
        for (const char* name : {"L_uqeff", "L_sn1", "L_sn2", "L_sn3", "L_ueff"})
            QVERIFY2(!fixture.find(name)->isVisible(), name);

        QCOMPARE(fixture.find<QComboBox>("CB_tmax")->currentIndex(), 5);
        QCOMPARE(fixture.find<QComboBox>("CB_nbit")->currentIndex(), 2);
        QCOMPARE(fixture.find<QComboBox>("CB_n")->currentIndex(), 2);
        QCOMPARE(fixture.find<kvantolab::TRadioGroup>("RG_unibip")->itemIndex(), 0);

        QCOMPARE(fixture.find<QLineEdit>("E_u0")->text(), QStringLiteral("0.000"));
        QCOMPARE(fixture.find<QLineEdit>("E_us")->text(), QStringLiteral("10.000"));
        QCOMPARE(fixture.find<QLineEdit>("E_f")->text(), QStringLiteral("0.200"));
        QCOMPARE(fixture.find<QLineEdit>("E_phi")->text(), QStringLiteral("0.000"));
        // Leading blanks and the number of decimals are part of the expected text. U max has four
        // decimals, the other fields three.
        QCOMPARE(fixture.find<QLineEdit>("E_umax")->text(), QStringLiteral("  12.0000"));
        QCOMPARE(fixture.find<QLabel>("L_stufe")->text(), QStringLiteral("dU =  1500.000 mV"));
        QCOMPARE(fixture.find<QLabel>("L_umin")->text(),
                 QStringLiteral("U min  =      -10.5000 V"));
        QCOMPARE(fixture.find<QLabel>("L_duq")->text(), QStringLiteral("|dUq| =   750.000 mV"));
        QCOMPARE(fixture.find<TPanel>("P_tmin")->caption(), QStringLiteral("t min = 0.000 ms"));
        QCOMPARE(fixture.find<TPanel>("P_tmax")->caption(), QStringLiteral("t max =  5.000 ms"));

        QCOMPARE(fixture.focusName(), QStringLiteral("E_u0"));
        // The whole text is selected, so the first key typed replaces it.
        QCOMPARE(fixture.find<QLineEdit>("E_u0")->selectedText(), QStringLiteral("0.000"));
        QVERIFY(fixture.takeMessages().empty());
    }

    // Tab runs through the controls in a fixed order and wraps around; Shift+Tab goes back.
    void tabOrder() {
        FormFixture fixture;
        // Starts with the second control because E_u0 already has the focus; E_u0 at the end
        // proves the wrap. The option group counts as one stop, at its checked option.
        const QStringList order{"E_us",      "E_f",       "E_phi", "CB_tmax", "RG_unibip_item0",
                                "E_umax",    "CB_nbit",   "CB_n",  "CB_tabt", "CB_udisk",
                                "CB_quant1", "CB_quant2", "CB_2",  "CB_1",    "CB_3",
                                "CB_4",      "B_ende",    "E_u0"};
        for (const QString& expected : order) {
            fixture.key(Qt::Key_Tab);
            QCOMPARE(fixture.focusName(), expected);
        }
        fixture.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fixture.focusName(), QStringLiteral("B_ende"));
        QVERIFY(fixture.takeMessages().empty());
        // Leaving the field has rewritten 0.000 with a leading blank, even though nothing was
        // typed.
        QCOMPARE(fixture.find<QLineEdit>("E_u0")->text(), QStringLiteral(" 0.000"));
    }

    // The window paints the diagram of the parameters it holds: the time axis follows U min.
    void paintsTheCurrentDiagram() {
        FormFixture fixture;
        // Grabs the window anew on each call, so a pixel read after a click shows the diagram as
        // it is then.
        auto pixel = [&fixture](int x, int y) {
            return fixture.form().grab(QRect(0, 0, 820, 595)).toImage().pixelColor(x, y);
        };
        QCOMPARE(pixel(400, 302), QColor(Qt::black));
        QCOMPARE(pixel(400, 535), QColor(192, 192, 192));
        QCOMPARE(pixel(55, 302), QColor(Qt::black));
        fixture.click(fixture.find<kvantolab::TRadioGroup>("RG_unibip")->button(1));
        // With U min at 0 the axis drops from y = 302 to y = 535. The unipolar step is 12 V / 15 =
        // 0.8 V, so level 7 lies at 5.6 V, where the axis used to be.
        QCOMPARE(pixel(400, 535), QColor(Qt::black));
        QCOMPARE(pixel(400, 302), QColor(192, 192, 192)); // the level line of 5.6 V
        // The negative half-waves overdrive the unipolar converter: the lower band is hatched.
        bool orange = false;
        // Hatching leaves gaps, so no single pixel is sure to be orange. The scan covers 30 by 7
        // pixels just below the axis and stops at the first hit.
        for (int x = 300; x < 330 && !orange; ++x)
            for (int y = 536; y < 543 && !orange; ++y)
                orange = pixel(x, y) == QColor(255, 120, 0);
        QVERIFY(orange);
        QVERIFY(fixture.find("P_ueber")->isVisible());
        QCOMPARE(fixture.find<TPanel>("P_ueber")->color(), QColor(255, 120, 0));
    }

    void beendenClosesAtOnce() {
        FormFixture fixture;
        auto* button = fixture.find<QPushButton>("B_ende");
        fixture.click(button);
        QVERIFY(!fixture.form().isVisible());
        QVERIFY(fixture.takeMessages().empty());
    }

    void enterOnBeendenCloses() {
        FormFixture fixture;
        // Focus is set directly, so the test does not depend on the tab order.
        fixture.find("B_ende")->setFocus();
        fixture.key(Qt::Key_Return);
        QVERIFY(!fixture.form().isVisible());
    }

    void closeBoxClosesAtOnce() {
        FormFixture fixture;
        fixture.find<QLineEdit>("E_u0")->setFocus();
        // Leaves an entry that is no number in the field. Closing must still succeed, without a
        // message about it.
        QTest::keyClicks(fixture.find("E_u0"), QStringLiteral("x"));
        QVERIFY(fixture.form().close());
        QVERIFY(!fixture.form().isVisible());
        QVERIFY(fixture.takeMessages().empty());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
