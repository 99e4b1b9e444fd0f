// Leaving the five entry fields, as a user does: by Enter, Tab and clicks, where the focus goes
// afterwards, and that a refused text holds it.
#include "form_fixture.h"

#include "model/signal_model.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kvantolab::TSignalModel;
using kvantolab::testing::FormFixture;

class EntryFieldFocusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<FormFixture>(); }
    void cleanup() { f_.reset(); }

    void commitWithCommaAndEnter() {
        f_->retype(field("E_f"), QStringLiteral("0,5"));
        f_->key(Qt::Key_Return);
        QVERIFY(model().Freq == 0.5L * 1000);
        QCOMPARE(field("E_f")->text(), QStringLiteral(" 0.500"));
        QCOMPARE(f_->focusName(), QStringLiteral("E_phi"));
        QCOMPARE(field("E_phi")->selectedText(), field("E_phi")->text());
        f_->retype(field("E_f"), QStringLiteral("4"));
        f_->key(Qt::Key_Tab);
        QVERIFY(model().Freq == 4000);
        QCOMPARE(field("E_f")->text(), QStringLiteral(" 4.000"));
        QVERIFY(f_->takeMessages().empty());
    }

    // Every way out of a field with a refused text shows the message again and leads nowhere.
    void refusedTextHoldsTheFocus() {
        QLineEdit* edit = field("E_phi");
        f_->retype(edit, QStringLiteral("abc"));
        f_->key(Qt::Key_Return);
        QCOMPARE(f_->focus(), edit);
        f_->key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f_->focus(), edit);
        auto* box = f_->find<QCheckBox>("CB_1");
        f_->click(box);
        QVERIFY(!box->isChecked());
        QCOMPARE(f_->focus(), edit);
        auto* list = f_->find<QComboBox>("CB_nbit");
        f_->click(list);
        QVERIFY(!list->view()->isVisible());
        QCOMPARE(f_->focus(), edit);
        f_->click(f_->find("B_ende"));
        QVERIFY(f_->form().isVisible());
        QCOMPARE(f_->focus(), edit);
        QCOMPARE(f_->takeMessages().size(), std::size_t{5});
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
        // Mended, the field lets go.
        f_->type(QStringLiteral("90"));
        f_->key(Qt::Key_Return);
        QCOMPARE(f_->focusName(), QStringLiteral("CB_tmax"));
        QVERIFY(model().Phi == 90);
    }

    // The window may be left inactive when a message box closes; a press on it still judges the
    // field that holds the window's focus.
    void refusedTextHoldsTheFocusOfAnInactiveWindow() {
        QLineEdit* edit = field("E_us");
        f_->retype(edit, QStringLiteral("abc"));
        f_->key(Qt::Key_Tab);
        QCOMPARE(f_->takeMessages().size(), std::size_t{1});
        QApplication::setActiveWindow(nullptr);
        QVERIFY(QApplication::focusWidget() == nullptr);
        f_->click(f_->find("B_ende"));
        QCOMPARE(f_->takeMessages().size(), std::size_t{1});
        QVERIFY(f_->form().isVisible());
        QCOMPARE(f_->form().focusWidget(), edit);
    }

    void enterFromUmaxGoesToTheBitList() {
        f_->retype(field("E_umax"), QStringLiteral("10"));
        f_->key(Qt::Key_Enter);
        QCOMPARE(f_->focusName(), QStringLiteral("CB_nbit"));
        QVERIFY(model().Umax == 10);
        QCOMPARE(field("E_umax")->text(), QStringLiteral("  10.0000"));
        QCOMPARE(f_->find<QLabel>("L_stufe")->text(), QStringLiteral("dU =  1250.000 mV"));
    }

    // A click from an edited field into another judges both: the press the one left, the click
    // the one entered.
    void clickIntoAnotherFieldJudgesBoth() {
        f_->retype(field("E_u0"), QStringLiteral("1"));
        field("E_us")->setText(QStringLiteral("5"));
        f_->click(field("E_us"));
        QVERIFY(model().Uo == 1);
        QVERIFY(model().Us == 5);
        QCOMPARE(field("E_u0")->text(), QStringLiteral(" 1.000"));
        QCOMPARE(field("E_us")->text(), QStringLiteral(" 5.000"));
        QCOMPARE(f_->focusName(), QStringLiteral("E_us"));
        QCOMPARE(field("E_us")->selectedText(), QStringLiteral(" 5.000"));

        f_->retype(field("E_us"), QStringLiteral("x"));
        f_->click(field("E_f"));
        QCOMPARE(f_->takeMessages().size(), std::size_t{1});
        QCOMPARE(f_->focusName(), QStringLiteral("E_us"));
        QCOMPARE(field("E_f")->text(), QStringLiteral("0.200"));
    }

    void clickIntoAFieldCommitsItAgain() {
        f_->click(field("E_f"));
        QVERIFY(model().Freq == 200);
        QCOMPARE(field("E_f")->text(), QStringLiteral(" 0.200"));
        QCOMPARE(field("E_f")->selectedText(), QStringLiteral(" 0.200"));
    }

    // A repaint while U max is being typed keeps the typed text.
    void repaintKeepsTextBeingTyped() {
        f_->retype(field("E_umax"), QStringLiteral("7,5"));
        f_->form().repaint();
        QApplication::processEvents();
        QCOMPARE(field("E_umax")->text(), QStringLiteral("7,5"));
        f_->key(Qt::Key_Tab);
        QVERIFY(model().Umax == 7.5L);
        QCOMPARE(field("E_umax")->text(), QStringLiteral("   7.5000"));
    }

    void losingTheActiveWindowIsNoDeparture() {
        f_->retype(field("E_u0"), QStringLiteral("x"));
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        QVERIFY(f_->takeMessages().empty());
        QCOMPARE(field("E_u0")->text(), QStringLiteral("x"));
    }

private:
    QLineEdit* field(const char* name) { return f_->find<QLineEdit>(name); }
    const TSignalModel& model() { return f_->form().model(); }

    std::unique_ptr<FormFixture> f_;
};

QTEST_MAIN(EntryFieldFocusTest)
#include "entry_field_focus_test.moc"
