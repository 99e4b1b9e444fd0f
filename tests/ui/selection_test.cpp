// The selection controls, clicked and keyed as a user does: views, grids, resolution, polarity
// and time range, and the invariants the window keeps after each of them.
#include "form_fixture.h"

#include "model/admissible_values.h"
#include "plot/views.h"
#include "ui/legend_table.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using kvantolab::ShownMessage;
using kvantolab::TForm1;
using kvantolab::TRadioGroup;
using kvantolab::testing::FormFixture;

// Operates the window with simulated clicks and keys, then compares the model, the visible
// controls and the captured messages with the expected state. Each test gets a new window from
// init, and cleanup runs checkInvariants on whatever state the test left behind. The tests reach
// controls by object name through box and list and read results through model. Messages gather in
// the fixture until takeMessages hands them over, so a test that counts them must first take those
// of earlier steps.
class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<FormFixture>(); }
    void cleanup() {
        // The check reads the window through f_, so it has to come before the reset. A failing
        // QCOMPARE returns from checkInvariants alone, and the window is still destroyed.
        checkInvariants();
        f_.reset();
    }

    void selectionIsTheSumOfTheTickedBoxes() {
        f_->click(box("CB_2"));
        f_->click(box("CB_quant1"));
        // CB_2 carries 2 and CB_quant1 carries 16, which gives 18.
        QCOMPARE(int{model().Selection}, 18);
        QVERIFY(f_->find("L_uqeff")->isVisible());
        // Two boxes are already ticked, and a second click would untick them, so only the unticked
        // ones are clicked. The next loop can then click each box once to reach 0.
        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            if (!box(legend.boxName)->isChecked())
                f_->click(box(legend.boxName));
        QCOMPARE(int{model().Selection}, int{kvantolab::kAllViews});
        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            f_->click(box(legend.boxName));
        QCOMPARE(int{model().Selection}, 0);
        QVERIFY(!f_->find("L_uqeff")->isVisible());
    }

    // The bare yellow background redraws the same diagram; labels, legend panels and separators
    // do nothing.
    void clicksOnTheSelectionPanel() {
        f_->click(box("CB_1"));
        // Created after the click on CB_1, so the redraw from that click is not counted.
        QSignalSpy redraws(&f_->form(), &TForm1::redrawn);
        QWidget* panel = f_->find("P_wahl");
        f_->click(panel, QPoint(840, 50));
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(int{model().Selection}, 1);
        for (const char* name : {"Label22", "L_qrast", "Panel1", "Panel6", "P_2", "Label23"}) {
            QWidget* w = f_->find(name);
            f_->click(w, QPoint(1, 1));
        }
        // A point on the panel beside the box: it must neither redraw nor tick CB_3, so the count
        // stays at the 1 from the background click.
        f_->click(f_->find("P_3"), QPoint(200, 5));
        QCOMPARE(redraws.count(), 1);
        QVERIFY(!box("CB_3")->isChecked());
    }

    // The whole rectangle of a check box is its face.
    void checkBoxTicksAnywhereInItsRectangle() {
        QCheckBox* b = box("CB_quant2");
        // By default Qt takes clicks on the indicator and caption only, so the test aims 120
        // pixels to the right of the left edge.
        f_->click(b, QPoint(120, b->height() / 2));
        QVERIFY(b->isChecked());
        QCOMPARE(int{model().Selection}, 32);
    }

    void gridBoxesOnlyRedraw() {
        f_->click(box("CB_tabt"));
        // CB_tabt starts ticked and the click above unticks it. The two counted clicks tick it
        // again and untick CB_udisk, which explains the end state below.
        QSignalSpy redraws(&f_->form(), &TForm1::redrawn);
        f_->click(box("CB_tabt"));
        f_->click(box("CB_udisk"));
        QCOMPARE(redraws.count(), 2);
        QVERIFY(box("CB_tabt")->isChecked() && !box("CB_udisk")->isChecked());
        QCOMPARE(int{model().Selection}, 0);
    }

    void sevenBitsShowTheNotice() {
        // Item 5 is 7 bits, or 128 levels. In the bipolar range of -12 V to 12 V the step is 24 V
        // / 128 = 187.5 mV, the figure in both the notice and L_stufe.
        choose("CB_nbit", 5);
        QCOMPARE(list("CB_n")->currentText(), QStringLiteral("            128"));
        const std::vector<ShownMessage> shown = f_->takeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].kind, ShownMessage::Kind::Information);
        QCOMPARE(shown[0].title, QStringLiteral("Informationen"));
        QVERIFY(shown[0].text.startsWith(
            QStringLiteral("Bei der gewählten Auflösung von 7 Bit inklusive Vorzeichen")));
        QVERIFY(shown[0].text.contains(QStringLiteral("dU =  187.500 mV.")));
        QVERIFY(!box("CB_udisk")->isVisible());
        QVERIFY(!f_->find("L_qrast")->isVisible());
        // Hiding the box leaves its tick alone, so the grid setting survives a spell at high
        // resolution.
        QVERIFY(box("CB_udisk")->isChecked());
        QCOMPARE(f_->find<QLabel>("L_stufe")->text(), QStringLiteral("dU =   187.500 mV"));
    }

    void noticeEachTimeAndGridControlsBack() {
        choose("CB_nbit", 6);
        // 8 bits: 24 V / 256 = 93.75 mV. Taking the messages here empties the store, so the next
        // size of 1 belongs to the next choice alone.
        QVERIFY(f_->takeMessages()[0].text.contains(QStringLiteral("dU =   93.750 mV.")));
        choose("CB_nbit", 7);
        QCOMPARE(f_->takeMessages().size(), std::size_t{1});
        choose("CB_nbit", 4);
        QVERIFY(f_->takeMessages().empty());
        QVERIFY(box("CB_udisk")->isVisible());
        QVERIFY(f_->find("L_qrast")->isVisible());
    }

    void unipolarNoticeAndTheLevelList() {
        f_->click(f_->find<TRadioGroup>("RG_unibip")->button(1));
        // Chosen through CB_n this time, to show that CB_nbit follows as well. The unipolar step
        // divides by levels minus one: 12 V / 255 = 47.059 mV.
        choose("CB_n", 6);
        const std::vector<ShownMessage> shown = f_->takeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QVERIFY(shown[0].text.contains(QStringLiteral("von 8 Bit unterscheiden sich die\r")));
        QVERIFY(shown[0].text.contains(QStringLiteral("dU =   47.059 mV.")));
        QCOMPARE(list("CB_nbit")->currentText(), QStringLiteral("   8 Bit"));
        choose("CB_n", 4);
        QCOMPARE(list("CB_nbit")->currentText(), QStringLiteral("   6 Bit"));
        QVERIFY(f_->takeMessages().empty());
        QVERIFY(box("CB_udisk")->isVisible());
    }

    void smallestStepShowsZeroMillivolts() {
        f_->retype(f_->find("E_umax"), QStringLiteral("0.1"));
        // Return enters the 0.1 V before the resolution changes, so the notice is worked out from
        // the small range. The text has three decimals, and a step below 0.0005 mV appears as
        // 0.000.
        f_->key(Qt::Key_Return);
        choose("CB_nbit", 11);
        QVERIFY(f_->takeMessages()[0].text.contains(QStringLiteral("dU =    0.000 mV.")));
    }

    void rechoosingTheSameItemDoesNothing() {
        f_->choose(list("CB_tmax"), 5);
        QSignalSpy redraws(&f_->form(), &TForm1::redrawn);
        // Item 2 is current from the start and item 5 was just chosen, so neither call changes an
        // index.
        f_->choose(list("CB_nbit"), 2);
        f_->choose(list("CB_tmax"), 5);
        QCOMPARE(redraws.count(), 0);
    }

    void polarity() {
        choose("CB_nbit", 8);
        // Drops the notice for 12 bits; otherwise the later check that polarity shows no message
        // would fail.
        f_->takeMessages();
        QSignalSpy redraws(&f_->form(), &TForm1::redrawn);
        auto* group = f_->find<TRadioGroup>("RG_unibip");
        f_->click(group->button(1));
        QCOMPARE(redraws.count(), 1);
        QVERIFY(!model().Bipolar);
        QCOMPARE(int{model().Nbit}, 12);
        QCOMPARE(f_->find<QLabel>("L_aufl")->text(), QStringLiteral("      Wandler-Auflösung"));
        QVERIFY(!box("CB_udisk")->isVisible());
        QVERIFY(f_->takeMessages().empty());
        // A click on the option already set must not redraw again. It leaves the focus in the
        // group, so Key_Up then moves to the bipolar option.
        f_->click(group->button(1));
        QCOMPARE(redraws.count(), 1);
        f_->key(Qt::Key_Up);
        QVERIFY(model().Bipolar);
        QCOMPARE(f_->find<QLabel>("L_aufl")->text(),
                 QStringLiteral("Wandler-Auflösung (inkl. VZ)"));
    }

    void timeRange() {
        choose("CB_tmax", 0);
        // Samples lie 0.1 ms apart: 0.5 ms gives 5 and 10 ms gives 100.
        QCOMPARE(model().SampleCount, 5);
        QVERIFY(model().Tmax == 0.0005L);
        QCOMPARE(f_->find<kvantolab::TPanel>("P_tmax")->caption(),
                 QStringLiteral("t max =  0.500 ms"));
        choose("CB_tmax", 10);
        QCOMPARE(model().SampleCount, 100);
        QCOMPARE(f_->find<kvantolab::TPanel>("P_tmax")->caption(),
                 QStringLiteral("t max = 10.000 ms"));
    }

    // Keyboard users reach every control; a hidden grid box is skipped.
    void keyboardOnly() {
        // Focus starts on E_u0; 17 steps reach the last control and one more wraps around.
        for (int i = 0; i < 17; ++i)
            f_->key(Qt::Key_Tab);
        QCOMPARE(f_->focusName(), QStringLiteral("B_ende"));
        f_->key(Qt::Key_Tab);
        QCOMPARE(f_->focusName(), QStringLiteral("E_u0"));
        for (int i = 0; i < 7; ++i)
            f_->key(Qt::Key_Tab);
        QCOMPARE(f_->focusName(), QStringLiteral("CB_nbit"));
        // Three steps lead from item 2 to item 5, through 5 and 6 bits to 7. Only the last one
        // shows a notice, hence one message.
        f_->key(Qt::Key_Down);
        f_->key(Qt::Key_Down);
        f_->key(Qt::Key_Down);
        QCOMPARE(int{model().Nbit}, 7);
        QCOMPARE(f_->takeMessages().size(), std::size_t{1});
        f_->key(Qt::Key_Tab);
        f_->key(Qt::Key_Tab);
        QCOMPARE(f_->focusName(), QStringLiteral("CB_tabt"));
        // CB_udisk comes next in the tab order but is hidden at 7 bits, so focus lands on
        // CB_quant1.
        f_->key(Qt::Key_Tab);
        QCOMPARE(f_->focusName(), QStringLiteral("CB_quant1"));
        f_->key(Qt::Key_Space);
        QCOMPARE(int{model().Selection}, 16);
    }

private:
    QCheckBox* box(const char* name) { return f_->find<QCheckBox>(name); }
    QComboBox* list(const char* name) { return f_->find<QComboBox>(name); }
    const kvantolab::TSignalModel& model() { return f_->form().model(); }

    // A failed check here returns to the calling test, which carries on with its next line
    // although it is already marked as failed.
    void choose(const char* name, int item) {
        QVERIFY(f_->choose(list(name), item));
        QCOMPARE(list(name)->currentIndex(), item);
    }

    void checkInvariants() {
        if (!f_)
            return;
        const auto& m = model();
        // Both lists describe one resolution, so a single index serves for kResolutions below.
        QCOMPARE(list("CB_nbit")->currentIndex(), list("CB_n")->currentIndex());
        const auto& r =
            kvantolab::kResolutions[static_cast<std::size_t>(list("CB_nbit")->currentIndex())];
        QCOMPARE(m.Nbit, r.bits);
        // Nmax is the highest step number, not the count: 128 levels give 127.
        QCOMPARE(m.Nmax, r.levels - 1);
        QCOMPARE(box("CB_udisk")->isVisible(), kvantolab::HasLevelGrid(m.Nbit));
        QCOMPARE(f_->find("L_qrast")->isVisible(), kvantolab::HasLevelGrid(m.Nbit));
        QCOMPARE(f_->find<QLabel>("L_aufl")->text(),
                 m.Bipolar ? QStringLiteral("Wandler-Auflösung (inkl. VZ)")
                           : QStringLiteral("      Wandler-Auflösung"));
        // Rebuilds Selection from the ticked boxes, independently of the click handlers that keep
        // it up to date.
        int sum = 0;
        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            if (box(legend.boxName)->isChecked())
                sum += legend.bit;
        QCOMPARE(int{m.Selection}, sum);
    }

    std::unique_ptr<FormFixture> f_;
};

// The class is declared in a .cpp file, so the .moc include below is needed to supply its
// meta-object code.
QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
