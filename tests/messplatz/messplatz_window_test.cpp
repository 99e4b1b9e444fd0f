// The Messplatz as a user reaches it from the main window: the menu entry, F9, following a
// parameter change, no pixel of the main window changed, closed with the main window, and the
// one line that says there is no sound (the test runs without a sound server).
#include "../ui/form_fixture.h"

#include "figures/measure_pictures.h"
#include "figures/measure_tables.h"
#include "measure/station.h"
#include "model/admissible_values.h"
#include "ui/clipboard_data.h"
#include "ui/diagram_menu.h"
#include "ui/messplatz/listen_tab.h"
#include "ui/messplatz/messplatz_launcher.h"
#include "ui/messplatz/messplatz_window.h"
#include "ui/messplatz/sn_tab.h"
#include "ui/messplatz/sound_player.h"
#include "ui/messplatz/spectrum_tab.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <memory>

using kvantolab::TMessplatzLauncher;
using kvantolab::TMessplatzWindow;
using kvantolab::TSignalModel;
using kvantolab::measure::SoundSource;
using kvantolab::testing::FormFixture;

namespace {

const QPoint kInDiagram(400, 200);

// The figures of a measurement that a parameter change moves, compared bit for bit.
bool SameFigures(const kvantolab::measure::Measurement& a,
                 const kvantolab::measure::Measurement& b) {
    if (a.table.size() != b.table.size())
        return false;
    for (std::size_t i = 0; i < a.table.size(); ++i)
        if (!kvantolab::SameBits(a.table[i].snDb, b.table[i].snDb) ||
            !kvantolab::SameBits(a.table[i].uqEff, b.table[i].uqEff))
            return false;
    return kvantolab::SameBits(a.figures.snDb, b.figures.snDb) && a.quantisedDb == b.quantisedDb &&
           a.sound.quantised == b.sound.quantised;
}

} // namespace

class MessplatzWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<FormFixture>();
        launcher_ = new TMessplatzLauncher(f_->form());
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        f_.reset(); // takes the launcher and the Messplatz with it
    }

    void menuOffersMessplatzBelowTheCopyEntries() {
        QStringList texts;
        for (QAction* action : f_->form().diagramMenu()->menu()->actions())
            texts << action->text();
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Diagramm kopieren"), QStringLiteral("Werte kopieren"),
                              QStringLiteral("Messplatz …")}));
    }

    void menuEntryOpensTheWindow() {
        QTest::mouseClick(f_->form().windowHandle(), Qt::RightButton, Qt::NoModifier, kInDiagram);
        QMenu* menu = f_->form().diagramMenu()->menu();
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(launcher_->menuEntry()).center());
        QVERIFY(launcher_->window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(launcher_->window()));
        QVERIFY(launcher_->window()->windowTitle().contains(QStringLiteral("Messplatz")));
        QVERIFY(launcher_->window()->isWindow());
    }

    void keyF9OpensTheWindow() {
        for (const char* focused : {"E_f", "CB_nbit", "CB_1", "B_ende"}) {
            f_->find(focused)->setFocus();
            f_->key(Qt::Key_F9);
            QVERIFY2(launcher_->window() != nullptr && launcher_->window()->isVisible(), focused);
            launcher_->window()->close();
            QApplication::setActiveWindow(&f_->form());
        }
        QVERIFY(f_->takeMessages().empty());
    }

    void longTouchOnTheDiagramOpensTheWindow() {
        // The test's own touch screen, unregistered again when it is deleted.
        const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
        QPointingDevice* screen = touchScreen.get();
        QWindow* window = f_->form().windowHandle();
        const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
        // A short tap opens nothing.
        QTest::touchEvent(window, screen).press(0, kInDiagram, window);
        QTest::touchEvent(window, screen).release(0, kInDiagram, window);
        QTest::qWait(hold + 300);
        QVERIFY(launcher_->window() == nullptr);
        // Nor does the mouse held down as long.
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, kInDiagram);
        QTest::qWait(hold + 300);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, kInDiagram);
        QVERIFY(launcher_->window() == nullptr);
        // A finger held still does (a new touch point, as each touch of the screen is).
        QTest::touchEvent(window, screen).press(1, kInDiagram, window);
        QVERIFY(QTest::qWaitFor(
            [&] { return launcher_->window() != nullptr && launcher_->window()->isVisible(); },
            hold + 5000));
        QTest::touchEvent(window, screen).release(1, kInDiagram, window);
        QVERIFY(f_->takeMessages().empty());
    }

    void followsAParameterChange() {
        TMessplatzWindow& window = open();
        const kvantolab::SharedMeasurement before = window.Shown();
        f_->retype(f_->find("E_us"), QStringLiteral("5"));
        QElapsedTimer sinceChange;
        sinceChange.start();
        f_->key(Qt::Key_Return);
        QVERIFY(f_->form().model().Us == 5);
        QVERIFY(waitForNewest(window));
        // Reported, not judged: the time until the new state is shown.
        qInfo("new measurement shown %lld ms after the change", sinceChange.elapsed());
        QVERIFY(window.Shown() != before);
        // What it shows is the station's measurement of the main window's new model.
        kvantolab::measure::MeasurementStation station;
        const kvantolab::measure::Measurement& expected =
            station.Update(f_->form().model(), kvantolab::measure::StationSettings{});
        QVERIFY(SameFigures(*window.Shown(), expected));
        QVERIFY(!SameFigures(*before, expected));
        // The table shows it: N = 8 is the seventh row, S/N the sixth column.
        QCOMPARE(window.snTab()->table()->horizontalHeaderItem(5)->text(),
                 QStringLiteral("S/N / dB"));
        const QString shown = window.snTab()->table()->item(6, 5)->text();
        QCOMPARE(shown, QString::number(double(expected.table[6].snDb), 'f', 2));
    }

    void redrawWithoutParameterChangeComputesNothing() {
        TMessplatzWindow& window = open();
        const int started = window.ComputationsStarted();
        f_->click(f_->find("CB_1")); // a view on: the main window redraws
        f_->click(f_->find("CB_tabt"));
        QVERIFY(f_->find<QCheckBox>("CB_1")->isChecked());
        QCOMPARE(window.ComputationsStarted(), started);
        f_->choose(f_->find<QComboBox>("CB_nbit"), 6); // 8 bits: dU changes
        QCOMPARE(window.ComputationsStarted(), started + 1);
        QVERIFY(waitForNewest(window));
    }

    void ditherAndBoostRecompute() {
        TMessplatzWindow& window = open();
        const int started = window.ComputationsStarted();
        f_->key(Qt::Key_F9); // already open: nothing new
        QCOMPARE(window.ComputationsStarted(), started);
        window.findChild<QAbstractButton*>(QStringLiteral("RB_dither2"))->click();
        window.findChild<QAbstractButton*>(QStringLiteral("RB_boost20"))->click();
        QVERIFY(waitForNewest(window));
        QVERIFY(window.ComputationsStarted() >= started + 1);
        kvantolab::measure::MeasurementStation station;
        const kvantolab::measure::Measurement& expected =
            station.Update(f_->form().model(), {kvantolab::measure::DitherKind::Triangular, 20});
        QVERIFY(SameFigures(*window.Shown(), expected));
        QVERIFY(window.spectrumTab()->windowLabel()->text().contains(
            QString::fromStdString(expected.windowName)));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("L_boost"))
                    ->text()
                    .contains(QStringLiteral("+%1 dB").arg(double(expected.sound.appliedBoostDb), 0,
                                                           'f', 1)));
    }

    void everyMnemonicOfAShownTabIsUnique() {
        TMessplatzWindow& window = open();
        for (int tab = 0; tab < window.tabs()->count(); ++tab) {
            window.tabs()->setCurrentIndex(tab);
            QStringList keys;
            for (int t = 0; t < window.tabs()->count(); ++t)
                keys << mnemonicOf(window.tabs()->tabText(t));
            for (QAbstractButton* button :
                 window.tabs()->currentWidget()->findChildren<QAbstractButton*>())
                keys << mnemonicOf(button->text());
            keys.removeAll(QString());
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        }
    }

    void offeredResolutionsMarked() {
        TMessplatzWindow& window = open();
        QTableWidget* table = window.snTab()->table();
        QCOMPARE(table->rowCount(), 23);
        int marked = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const int bits = table->item(row, 0)->text().toInt();
            QCOMPARE(bits, row + 2);
            bool offered = false;
            for (const auto& resolution : kvantolab::kResolutions)
                offered = offered || resolution.bits == bits;
            QCOMPARE(table->item(row, 9)->text() == QStringLiteral("ja"), offered);
            QCOMPARE(table->item(row, 0)->font().bold(), offered);
            marked += offered ? 1 : 0;
        }
        QCOMPARE(marked, 12);
    }

    void copiesGoToTheClipboard() {
        TMessplatzWindow& window = open();
        const kvantolab::measure::Measurement& shown = *window.Shown();
        window.findChild<QPushButton*>(QStringLiteral("B_tabelle"))->click();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text().toStdString(), kvantolab::MakeSnTableTabSeparated(shown));
        QCOMPARE(data->data(kvantolab::kCsvMimeType).toStdString(),
                 kvantolab::MakeSnTableCsv(shown));
        QCOMPARE(data->data(kvantolab::kSylkMimeType).toStdString(),
                 kvantolab::MakeSnTableSylk(shown));
        struct Plot {
            const char* button;
            kvantolab::MeasurePlot plot;
        };
        for (const Plot& plot : {Plot{"B_sndiagramm", kvantolab::MeasurePlot::SnOverBits},
                                 Plot{"B_spdiagramm", kvantolab::MeasurePlot::Spectrum}}) {
            QGuiApplication::clipboard()->clear();
            window.findChild<QPushButton*>(QString::fromLatin1(plot.button))->click();
            const QMimeData* picture = QGuiApplication::clipboard()->mimeData();
            QVERIFY(picture->hasImage());
            const QImage image = qvariant_cast<QImage>(picture->imageData());
            const int scale = 2 * qRound(window.devicePixelRatioF());
            QCOMPARE(image.size(), kvantolab::MeasurePlotSize(plot.plot) * scale);
            QVERIFY(picture->data(kvantolab::kSvgMimeType).contains("<svg "));
        }
        QVERIFY(f_->takeMessages().empty());
    }

    void usingItChangesNoPixelOfTheMainWindow() {
        const QImage untouched = grabOfAFormWithoutMessplatz();
        const QImage before = f_->form().grab().toImage();
        QCOMPARE(before, untouched);
        TMessplatzWindow& window = open();
        for (int tab = 0; tab < window.tabs()->count(); ++tab)
            window.tabs()->setCurrentIndex(tab);
        window.listenTab()->playButton(SoundSource::Quantised)->click();
        QTest::keyClick(&window, Qt::Key_Escape);
        window.findChild<QAbstractButton*>(QStringLiteral("RB_dither1"))->click();
        QVERIFY(waitForNewest(window));
        window.findChild<QPushButton*>(QStringLiteral("B_tabelle"))->click();
        window.close();
        QApplication::setActiveWindow(&f_->form());
        QVERIFY(QTest::qWaitForWindowActive(&f_->form()));
        QCOMPARE(f_->form().grab().toImage(), before);
        QVERIFY(f_->takeMessages().empty());
    }

    void closingTheMainWindowClosesIt() {
        TMessplatzWindow& window = open();
        f_->click(f_->find("B_ende"));
        QVERIFY(!f_->form().isVisible());
        QVERIFY(!window.isVisible());
    }

    void withoutSoundServerOneLineAndNoCrash() {
        TMessplatzWindow& window = open();
        QVERIFY(!window.player()->Available());
        QLabel* line = window.listenTab()->soundLine();
        QVERIFY(line->isVisibleTo(&window));
        QVERIFY(line->text().startsWith(QStringLiteral("Kein Tonausgabegerät")));
        QVERIFY(!line->text().contains(QLatin1Char('\n')));
        for (SoundSource source : {SoundSource::Signal, SoundSource::Quantised, SoundSource::Error})
            window.listenTab()->playButton(source)->click();
        window.listenTab()->loopSwitch()->click();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.player()->Playing());
        // Everything else still works.
        QVERIFY(window.Shown() != nullptr);
        QCOMPARE(window.snTab()->table()->rowCount(), 23);
    }

private:
    static QString mnemonicOf(const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
    }
    TMessplatzWindow& open() {
        f_->key(Qt::Key_F9);
        TMessplatzWindow* window = launcher_->window();
        if (window == nullptr)
            qFatal("F9 opened no Messplatz");
        if (!QTest::qWaitForWindowExposed(window) || !waitForNewest(*window))
            qFatal("the Messplatz showed no measurement");
        return *window;
    }
    static bool waitForNewest(TMessplatzWindow& window) {
        return QTest::qWaitFor([&] { return !window.Computing() && window.Shown() != nullptr; },
                               20000);
    }
    QImage grabOfAFormWithoutMessplatz() {
        f_.reset();
        QImage image;
        {
            FormFixture plain;
            image = plain.form().grab().toImage();
        }
        f_ = std::make_unique<FormFixture>();
        launcher_ = new TMessplatzLauncher(f_->form());
        return image;
    }

    std::unique_ptr<FormFixture> f_;
    TMessplatzLauncher* launcher_ = nullptr;
};

QTEST_MAIN(MessplatzWindowTest)
#include "messplatz_window_test.moc"
