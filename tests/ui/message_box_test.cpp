// The message boxes break their text into lines at its carriage returns and nowhere else: each
// message, however long its lines, shows as many lines as it has line breaks plus one. Every box
// is the real one, shown without waiting for a click.
#include "form_fixture.h"

#include "model/converter.h"
#include "model/entry_check.h"
#include "model/resolution_notice.h"
#include "ui/message_presenter.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <memory>

using kvantolab::EntryField;
using kvantolab::MessagePresenter;
using kvantolab::ShownMessage;
using kvantolab::TSignalModel;
using kvantolab::testing::FormFixture;

namespace {

// Long entries, 40 characters each, that each field refuses with one of its three messages.
const char* const kLongOutOfRange = "-100000000000000000000000000000000000000";
const char* const kLongBeyondTheRange = "10000000000000000000000000000000000e4900";
const char* const kLongNotANumber = "12345678901234567890.123456789012345678x";

TSignalModel DefaultModel() {
    TSignalModel model;
    kvantolab::SetModelDefaults(model);
    kvantolab::DeriveConverterValues(model);
    return model;
}

// The rows of the image with a pixel other than the background: the first and the last.
std::pair<int, int> InkRows(const QImage& image, QColor background) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fixture_ = std::make_unique<FormFixture>();
        // Instead of the recording hook of the fixture: show the real box, without waiting.
        MessagePresenter::SetTestHook([this](const ShownMessage& message) {
            box_ = MessagePresenter::MakeBox(&fixture_->form(), message);
            box_->show();
        });
    }
    void cleanupTestCase() {
        box_.reset();
        fixture_.reset();
    }

    void linesAsBroken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        const struct {
            const char* name;
            EntryField field;
        } fields[] = {{"E_u0", EntryField::U0},
                      {"E_us", EntryField::Us},
                      {"E_f", EntryField::F},
                      {"E_phi", EntryField::Phi},
                      {"E_umax", EntryField::Umax}};
        for (const auto& f : fields) {
            for (const char* entry : {kLongOutOfRange, kLongBeyondTheRange, kLongNotANumber}) {
                TSignalModel model = DefaultModel();
                const std::string message = kvantolab::JudgeEntry(model, f.field, entry).message;
                QVERIFY(!message.empty());
                QTest::addRow("%s %s", f.name, entry) << QString::fromStdString(message) << true;
            }
        }
        for (const bool bipolar : {true, false}) {
            for (const std::uint8_t bits : {7, 8, 10, 12, 16, 20, 24}) {
                TSignalModel model = DefaultModel();
                kvantolab::ApplyPolarity(model, bipolar);
                kvantolab::ApplyBitCount(model, bits);
                kvantolab::DeriveConverterValues(model);
                QTest::addRow("notice %d bits %s", bits, bipolar ? "bipolar" : "unipolar")
                    << QString::fromStdString(kvantolab::ResolutionNoticeText(model)) << false;
            }
        }
    }
    void linesAsBroken() {
        QFETCH(QString, text);
        QFETCH(bool, error);
        const QStringList lines = text.split(QLatin1Char('\r'));
        box_.reset();
        if (error)
            MessagePresenter::ShowError(&fixture_->form(), text);
        else
            MessagePresenter::ShowInformation(&fixture_->form(), text);
        QVERIFY(box_ != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QApplication::processEvents();

        auto* label = box_->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text().split(QLatin1Char('\n')), lines);
        QVERIFY(!label->wordWrap());
        // Every line fits whole into the label: the box has grown to the longest one.
        const QFontMetrics metrics(label->font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                     qPrintable(line));
        // The painted text: the rows from the top of the first line's glyphs to the bottom of
        // the last line's lie within as many line pitches as there are lines, and reach into
        // the last of them.
        const QImage pixels = box_->grab(label->geometry()).toImage();
        const auto [first, last] = InkRows(pixels, box_->palette().color(QPalette::Window));
        QVERIFY(first >= 0);
        const int pitch = metrics.lineSpacing();
        QCOMPARE((last - first) / pitch + 1, static_cast<int>(lines.size()));
    }

private:
    std::unique_ptr<FormFixture> fixture_;
    std::unique_ptr<QMessageBox> box_;
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
