// A long seeded sequence of random user actions on the window, with the window's invariants
// checked after every one. KVANTOLAB_SOAK_ACTIONS sets the count (default 3000) and
// KVANTOLAB_SOAK_SEED the seed.
#include "form_fixture.h"

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "plot/diagram.h"
#include "ui/legend_table.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <random>

using kvantolab::TForm1;
using kvantolab::TSignalModel;
using kvantolab::testing::FormFixture;

namespace {

// Plays a reproducible stream of random clicks, keys and text into one window and stops at the
// first state that contradicts the model. randomUserActions seeds the generator and loops: act
// performs and logs one action, pending events are processed, and checkInvariants compares the
// controls with the model. When a check fails, fail adds the reason to the log, and the report
// gives the action number, the seed and the latest actions. Resident memory is compared between
// the midpoint and the end to notice steady growth. act and checkInvariants work through f_, which
// must point to the window before the loop starts.
const char* const kFields[] = {"E_u0", "E_us", "E_f", "E_phi", "E_umax"};
// act picks from these two arrays with the literal counts 5 and 3, so a change in length has to be
// made there too.
const char* const kLists[] = {"CB_tmax", "CB_nbit", "CB_n"};

// Reads the resident size from Linux's /proc. A line such as "VmRSS:   51200 kB" loses its
// 6-character label and yields 51200. Where the file cannot be opened the result is 0 both times,
// the growth is 0 and the memory check passes.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// An unset variable or one that is not an integer gives the fallback. ok tells these cases apart
// from a real 0, which is passed on.
int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserActions() {
        const int actions = EnvironmentNumber("KVANTOLAB_SOAK_ACTIONS", 3000);
        const int seed = EnvironmentNumber("KVANTOLAB_SOAK_SEED", 20150906);
        // mt19937 yields the same numbers for the same seed, so a failure can be repeated with the
        // seed from its message.
        random_.seed(static_cast<unsigned>(seed));
        FormFixture fixture;
        f_ = &fixture;
        long settledMemory = 0;
        for (int n = 0; n < actions; ++n) {
            // The first half lets caches, fonts and lazily created popups settle. With 3000
            // actions the baseline is taken before action 1500.
            if (n == actions / 2)
                settledMemory = ResidentKilobytes();
            act();
            // Delivers queued events first, so the checks see the window after its deferred work
            // is done.
            QApplication::processEvents();
            if (!checkInvariants())
                QFAIL(qPrintable(QStringLiteral("after action %1 (seed %2): %3")
                                     .arg(n)
                                     .arg(seed)
                                     .arg(log_.join(QStringLiteral(" | ")))));
            // act logs at most one line per call, so removing one keeps the log at 8. A failure
            // report can hold 10: those 8, the latest action and the reason.
            if (log_.size() > 8)
                log_.removeFirst();
        }
        // Both figures are in kB, so the limit below amounts to 8 MiB.
        const long growth = ResidentKilobytes() - settledMemory;
        qInfo("%d actions, resident memory grew by %ld kB over the second half", actions, growth);
#ifndef __SANITIZE_ADDRESS__
        // Under AddressSanitizer freed memory waits in quarantine; leaks are its own report.
        QVERIFY2(growth < 8 * 1024, "resident memory keeps growing");
#endif
        // f_ only borrows the local fixture, which is destroyed when this method ends.
        f_ = nullptr;
    }

private:
    // Returns 0 to count - 1; count must be positive, because 0 would divide by zero. A plain
    // remainder gives the same picks with every standard library, unlike
    // std::uniform_int_distribution, whose algorithm is left to the implementation.
    int pick(int count) {
        return static_cast<int>(random_() % static_cast<unsigned>(count));
    }

    QString randomText() {
        // Besides ordinary digits and signs: exponents beyond the range of an 80-bit long double,
        // comma decimals, control characters, a character outside the basic plane, markup and
        // format specifiers.
        static const QString pieces[] = {
            "0",      "1",    "5",  "9",   "12", "-",      "+",      ",",       ".",
            "e",      "E",    "e-", "e+",  " ",  "1e4933", "1e6000", "1e-5000", "0,1",
            "180",    "-180", "15", "4",   "10", "-10",    "x",      "ä",       "€",
            "\u0001", "\t",   "𝄞",  "<b>", "%s", "0x1",    "..",     "--"};
        QString text;
        // About one text in ten is long, 200 to 2199 pieces; the others have 0 to 5, so an empty
        // text occurs too.
        const int parts = pick(10) == 0 ? 200 + pick(2000) : pick(6);
        for (int i = 0; i < parts; ++i)
            text += pieces[pick(static_cast<int>(std::size(pieces)))];
        return text;
    }

    // Carries out one action out of twelve equally likely numbers; typing and ticking a legend box
    // hold two numbers each and so come up twice as often.
    void act() {
        // Enter or Space on the focused Beenden button would end the program, as it should.
        const bool onQuitButton = f_->focusName() == QStringLiteral("B_ende");
        switch (pick(12)) {
        case 0:
        case 1: { // type into a field, the way in chosen at random
            QLineEdit* field = f_->find<QLineEdit>(kFields[pick(5)]);
            const QString text = randomText();
            log_ << QStringLiteral("type %1 «%2»").arg(field->objectName(), text.left(40));
            f_->click(field);
            // The click may leave the focus elsewhere, and keys would then go to another control.
            if (f_->focus() != field)
                return;
            // Key by key the text is cut to 60 characters, which keeps long texts quick; insert
            // puts the whole text in at once, like a paste.
            if (pick(2) == 0)
                f_->type(text.left(60));
            else
                field->insert(text);
            return;
        }
        case 2:
            log_ << QStringLiteral("tab");
            f_->key(Qt::Key_Tab);
            return;
        case 3:
            log_ << QStringLiteral("backtab");
            f_->key(Qt::Key_Backtab, Qt::ShiftModifier);
            return;
        case 4:
            if (onQuitButton)
                return;
            log_ << QStringLiteral("enter");
            f_->key(Qt::Key_Return);
            return;
        case 5: { // a list item by mouse
            auto* list = f_->find<QComboBox>(kLists[pick(3)]);
            const int item = pick(list->count());
            log_ << QStringLiteral("choose %1 %2").arg(list->objectName()).arg(item);
            f_->choose(list, item);
            return;
        }
        case 6: { // the focused control by keyboard
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Home,
                                           Qt::Key_End};
            const Qt::Key k = keys[pick(5)];
            if (onQuitButton)
                return;
            log_ << QStringLiteral("key %1 on %2").arg(k).arg(f_->focusName());
            f_->key(k);
            return;
        }
        case 7:
        case 8: {
            const auto& legend = kvantolab::kLegends[static_cast<std::size_t>(
                pick(static_cast<int>(kvantolab::kLegends.size())))];
            QWidget* box = f_->find(legend.boxName);
            log_ << QStringLiteral("tick %1").arg(box->objectName());
            f_->click(box);
            return;
        }
        case 9: {
            QWidget* box = f_->find(pick(2) == 0 ? "CB_tabt" : "CB_udisk");
            log_ << QStringLiteral("grid %1").arg(box->objectName());
            // CB_udisk is hidden from 7 bits upwards and a user could not click it then. The
            // attempt is logged all the same.
            if (box->isVisible())
                f_->click(box);
            return;
        }
        case 10: {
            auto* group = f_->find<kvantolab::TRadioGroup>("RG_unibip");
            // May pick the polarity already set, so repeated clicks are covered as well.
            const int item = pick(2);
            log_ << QStringLiteral("polarity %1").arg(item);
            f_->click(group->button(item));
            return;
        }
        default:
            log_ << QStringLiteral("background");
            f_->click(f_->find("P_wahl"), QPoint(700, 95));
            return;
        }
    }

    // Always returns false, so a check can log its reason and leave in one statement.
    bool fail(const QString& why) {
        log_ << QStringLiteral("BROKEN: ") + why;
        return false;
    }

    bool checkInvariants() {
        // Notices are expected during random use; taking them keeps them from piling up over
        // thousands of actions.
        f_->takeMessages();
        TForm1& form = f_->form();
        if (!form.isVisible())
            return fail(QStringLiteral("the window closed"));
        const TSignalModel& m = form.model();
        // The frequency is held in Hz while its field shows kHz, so 0.1 to 4 kHz becomes 100 to
        // 4000. Asking for values inside the range also catches NaN, for which each comparison is
        // false.
        const bool admissible = m.Uo >= -10 && m.Uo <= 10 && m.Us >= 0.1L && m.Us <= 10 &&
                                m.Freq >= 0.1L * 1000 && m.Freq <= 4000 && m.Phi >= -180 &&
                                m.Phi <= 180 && m.Umax >= 0.1L && m.Umax <= 15;
        if (!admissible)
            return fail(QStringLiteral("a parameter left its range"));
        auto* bits = f_->find<QComboBox>("CB_nbit");
        if (bits->currentIndex() != f_->find<QComboBox>("CB_n")->currentIndex())
            return fail(QStringLiteral("the resolution lists differ"));
        const auto& r = kvantolab::kResolutions[static_cast<std::size_t>(bits->currentIndex())];
        if (m.Nbit != r.bits || m.Nmax != r.levels - 1)
            return fail(QStringLiteral("Nbit/Nmax do not match the list"));
        const bool grid = kvantolab::HasLevelGrid(m.Nbit);
        if (f_->find("CB_udisk")->isVisible() != grid || f_->find("L_qrast")->isVisible() != grid)
            return fail(QStringLiteral("grid controls visible against the resolution"));
        int sum = 0;
        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            if (f_->find<QCheckBox>(legend.boxName)->isChecked())
                sum += legend.bit;
        if (m.Selection != sum)
            return fail(QStringLiteral("Selection is not the ticked boxes"));
        // DeriveConverterValues writes into its argument, so it gets a copy. The labels are thus
        // compared with freshly derived values.
        TSignalModel copy = m;
        kvantolab::DeriveConverterValues(copy);
        const kvantolab::ConverterTexts texts = kvantolab::MakeConverterTexts(copy);
        if (f_->find<QLabel>("L_stufe")->text().toStdString() != texts.stepText ||
            f_->find<QLabel>("L_umin")->text().toStdString() != texts.umin ||
            f_->find<QLabel>("L_duq")->text().toStdString() != texts.duq)
            return fail(QStringLiteral("converter texts do not match the model"));
        auto* umax = f_->find<QLineEdit>("E_umax");
        // While the user is editing, the field may differ from the model; it is compared only when
        // no edit is pending.
        if (!umax->isModified() && umax->text().toStdString() != texts.umax)
            return fail(QStringLiteral("E_umax does not show U max"));
        const kvantolab::DiagramControls controls =
            kvantolab::DiagramControlsFor(copy, m.Selection);
        if (f_->find("L_uqeff")->isVisible() != controls.figuresShown)
            return fail(QStringLiteral("figure labels shown against the selection"));
        // The caption matters only while the figures are shown; hidden labels are not compared.
        if (controls.figuresShown &&
            f_->find<QLabel>("L_sn3")->text().toStdString() != controls.sn3Caption)
            return fail(QStringLiteral("S/N label does not match the model"));
        if (f_->find("P_ueber")->isVisible() != m.Overdriven)
            return fail(QStringLiteral("overdrive panel against the model"));
        return true;
    }

    FormFixture* f_ = nullptr;
    std::mt19937 random_;
    QStringList log_;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
