// Typing into the five entry fields, as a user does: which texts are taken and how they are
// shown again, and the messages of the refused ones.
#include "form_fixture.h"

#include "model/entry_check.h"
#include "model/signal_model.h"
#include "ui/widgets/entry_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kvantolab::ShownMessage;
using kvantolab::TForm1;
using kvantolab::TSignalModel;
using kvantolab::testing::FormFixture;

namespace {

// A refusal reads as kQuote, then the typed text, then one of the endings below, so the expected
// messages are put together in that order.
const QString kQuote = QStringLiteral("Ihre Eingabe   ");
const QString kCharacterMessage = QStringLiteral("\renthält unzulässige Zeichen!");
const QString kNumberMessage = QStringLiteral("\rist keine zulässige Zahl!");
// The 23 blanks after the \r indent the second line, to which a test appends the bounds, such as "
// 0.100 <= Zahl <=  4.000" for E_f.
const QString kRangeMessage =
    QStringLiteral("   liegt ausserhalb des zulässigen Wertebereiches!\r") + QString(23, ' ');

// The diagram part of the window as the user sees it.
QImage Diagram(TForm1& form) {
    // Grab renders the widgets afresh instead of copying the screen, so nothing lying over the
    // window can get into the picture.
    return form.grab(QRect(0, 0, 820, 540)).toImage();
}

} // namespace

// Each test puts a text into a field of the live form, leaves the field by Tab to have it judged,
// then reads the result from the field, the model and the messages the fixture caught.
class EntryFieldTextTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row too, so every row starts from a new form with its initial values.
    void init() { f_ = std::make_unique<FormFixture>(); }
    // The old fixture must go before init makes the next one: its destructor clears the message
    // hook, which would otherwise be the one the new fixture has just set.
    void cleanup() { f_.reset(); }

    // The shown texts are padded to a minimum width, six characters for E_u0 and nine with four
    // decimals for E_umax. A longer number is not cut: -10.000 takes seven in E_u0.
    void acceptedTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The sign of a negative zero must not show.
        QTest::newRow("minus zero") << "E_u0"
                                    << "-0"
                                    << " 0.000";
        // A lone point counts as zero. It is taken here because zero is within the range; the same
        // text is refused in E_us, whose lower bound is 0.1.
        QTest::newRow("point alone u0") << "E_u0"
                                        << "."
                                        << " 0.000";
        QTest::newRow("point alone phi") << "E_phi"
                                         << "."
                                         << "  0.000";
        QTest::newRow("lower bound u0") << "E_u0"
                                        << "-10"
                                        << "-10.000";
        QTest::newRow("upper bound phi") << "E_phi"
                                         << "180"
                                         << "180.000";
        // The comma serves as decimal mark and comes back as a point.
        QTest::newRow("lower bound us") << "E_us"
                                        << "0,1"
                                        << " 0.100";
        // A blank in front is taken, while one behind the number is refused (see
        // refusedTexts_data).
        QTest::newRow("leading blank") << "E_umax"
                                       << " 12"
                                       << "  12.0000";
        QTest::newRow("upper bound umax") << "E_umax"
                                          << "15"
                                          << "  15.0000";
        // Too small even for an 80-bit extended number, the value becomes zero without a message.
        QTest::newRow("tiny") << "E_u0"
                              << "1e-5000"
                              << " 0.000";
    }
    void acceptedTexts() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        f_->retype(field(qPrintable(name)), typed);
        f_->key(Qt::Key_Tab);
        QCOMPARE(field(qPrintable(name))->text(), shown);
        // Checked apart from the text, since a message could come up even where the field shows
        // the right number.
        QVERIFY(f_->takeMessages().empty());
    }

    // Each kind of message once, through the window, as the user reads it.
    void messagesEndToEnd_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // With an empty entry nothing stands between the quote and the complaint.
        QTest::newRow("character") << "E_us"
                                   << "" << kQuote + kCharacterMessage;
        // The largest 80-bit extended number is about 1.19e4932, so this one is just too large and
        // counts as no number, not as out of range.
        QTest::newRow("number") << "E_u0"
                                << "1e4933" << kQuote + "1e4933" + kNumberMessage;
        // The message quotes 4.5 for a typed 4,5: the comma has already become a point there.
        QTest::newRow("range") << "E_f"
                               << "4,5"
                               << kQuote + "4.5" + kRangeMessage + " 0.100 <= Zahl <=  4.000";
    }
    void messagesEndToEnd() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        f_->retype(field(qPrintable(name)), typed);
        f_->key(Qt::Key_Tab);
        const std::vector<ShownMessage> shown = f_->takeMessages();
        // A failed QCOMPARE leaves the test function, so shown[0] below is read only when it
        // exists.
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].kind, ShownMessage::Kind::Error);
        QCOMPARE(shown[0].title, QStringLiteral("Fehler"));
        QCOMPARE(shown[0].text, message);
    }

    void refusedTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "E_us"
                               << "";
        QTest::newRow("trailing blank") << "E_umax"
                                        << "12 ";
        // The comma is a decimal mark, not a separator of thousands, so this text has two decimal
        // marks.
        QTest::newRow("thousands comma") << "E_u0"
                                         << "1,000.5";
        QTest::newRow("beyond extended") << "E_u0"
                                         << "1e4933";
        QTest::newRow("infinite") << "E_u0"
                                  << "1e6000";
        // Mathematically zero, yet refused: the exponent alone decides, whatever the mantissa.
        QTest::newRow("zero mantissa, infinite") << "E_u0"
                                                 << "0e6000";
        QTest::newRow("negative zero mantissa, infinite") << "E_phi"
                                                          << "-0e5120";
        QTest::newRow("point in us") << "E_us"
                                     << ".";
        // Just past a bound: E_f ends at 4, and the next two rows pass -180 and 15.
        QTest::newRow("f too high") << "E_f"
                                    << "4,5";
        QTest::newRow("phi too low") << "E_phi"
                                     << "-181";
        QTest::newRow("umax too high") << "E_umax"
                                       << "20";
    }
    // A refused text: the message is the model's for that text, nothing else changes, and the
    // field keeps the focus with its text selected.
    void refusedTexts() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        auto* edit = f_->find<kvantolab::TEntryField>(qPrintable(name));
        // JudgeEntry gets a copy, so whatever it writes there cannot reach the form's model, which
        // is compared below.
        TSignalModel judged = model();
        const kvantolab::EntryOutcome expected =
            kvantolab::JudgeEntry(judged, edit->which(), typed.toStdString());
        // Guards the table: a row whose text the model accepts would make the rest of the test
        // meaningless.
        QVERIFY(expected.verdict != kvantolab::EntryVerdict::Accepted);
        // Clicking into a field already commits the text it shows, which may reformat it and store
        // the rounded value. The snapshots below therefore come after this click, or that change
        // would be blamed on the refusal.
        f_->click(edit);
        // Must be a copy, as model() returns a reference to the live model and would be compared
        // with itself.
        const TSignalModel before = model();
        const QImage diagram = Diagram(f_->form());
        const QString others = texts(edit);
        f_->retype(edit, typed);
        f_->key(Qt::Key_Tab);
        std::vector<ShownMessage> shown = f_->takeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].kind, ShownMessage::Kind::Error);
        QCOMPARE(shown[0].title, QStringLiteral("Fehler"));
        QCOMPARE(shown[0].text, QString::fromStdString(expected.message));
        QVERIFY(kvantolab::SameModel(before, model()));
        QCOMPARE(f_->focus(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
        // E_umax is the exception: after both "12 " and "20" it shows 12.0000 again, while the
        // other fields keep the refused text for mending.
        QCOMPARE(edit->text(), name == "E_umax" ? QStringLiteral("  12.0000") : typed);
        QCOMPARE(texts(edit), others);
        // Lets a redraw that the refusal may have queued take effect before the picture is
        // compared.
        QApplication::processEvents();
        QCOMPARE(Diagram(f_->form()), diagram);
    }

    // The value read is stored at full precision; leaving the field again reads the shown text.
    void storedValueIsTheValueRead() {
        f_->retype(field("E_u0"), QStringLiteral("1.23456"));
        f_->key(Qt::Key_Tab);
        // The L matters: where long double is wider than double, a plain 1.23456 would be a
        // different number.
        QVERIFY(model().Uo == 1.23456L);
        QCOMPARE(field("E_u0")->text(), QStringLiteral(" 1.235"));
        // The click commits the shown " 1.235", so the digits beyond the third decimal are lost
        // from the model.
        f_->click(field("E_u0"));
        QVERIFY(model().Uo == 1.235L);
        QCOMPARE(field("E_u0")->selectedText(), QStringLiteral(" 1.235"));
    }

    void anyTextIsJudged() {
        // Extremes of length, size and characters: numbers past the extended range, a character
        // outside the 16-bit range, control characters, markup, an exponent too large for a 32-bit
        // int, and a lone minus after many blanks.
        const QString texts[] = {QString(5000, '9'),
                                 QString(20000, '1') + QStringLiteral(",5"),
                                 QStringLiteral("ä€𝄞\t\u0001"),
                                 QStringLiteral("<b>1</b>"),
                                 QStringLiteral("1e999999999999999999"),
                                 QString(3000, ' ') + QStringLiteral("-")};
        for (const QString& text : texts) {
            QLineEdit* edit = field("E_phi");
            f_->click(edit);
            // Set in one go, since thousands of single key events would be slow.
            edit->setText(text);
            f_->key(Qt::Key_Tab);
            QCOMPARE(f_->takeMessages().size(), std::size_t{1});
            QCOMPARE(f_->focus(), edit);
            // A valid text lets the field release the focus, so the next round does not start from
            // a field still holding a refused one.
            edit->setText(QStringLiteral("0"));
            f_->key(Qt::Key_Tab);
        }
        QVERIFY(model().Phi == 0);
    }

private:
    QLineEdit* field(const char* name) { return f_->find<QLineEdit>(name); }
    // Refers to the live model; copy it to compare states before and after.
    const TSignalModel& model() { return f_->form().model(); }
    // The texts of all entry fields and labels but `except`.
    QString texts(QWidget* except) {
        QString all;
        for (QLineEdit* e : f_->form().findChildren<QLineEdit*>())
            if (e != except)
                all += e->objectName() + "=" + e->text() + ";";
        // The + or - records visibility, so a label that is merely shown or hidden also counts as
        // a change.
        for (QLabel* l : f_->form().findChildren<QLabel*>())
            all += l->objectName() + "=" + l->text() + (l->isVisible() ? "+" : "-") + ";";
        return all;
    }

    std::unique_ptr<FormFixture> f_;
};

QTEST_MAIN(EntryFieldTextTest)
#include "entry_field_text_test.moc"
