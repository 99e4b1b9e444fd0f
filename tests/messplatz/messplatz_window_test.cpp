// The Messplatz window at work: following a parameter change of the main window, the dither and
// the boost, its tables and copies, and the one line that says there is no sound (the test runs
// without a sound server).
#include "messplatz_fixture.h"

#include "figures/measure_pictures.h"
#include "measure/station.h"
#include "model/admissible_values.h"
#include "tables/measure/measure_tables.h"
#include "ui/clipboard_data.h"
#include "ui/messplatz/listen_tab.h"
#include "ui/messplatz/sn_tab.h"
#include "ui/messplatz/sound_player.h"
#include "ui/messplatz/spectrum_tab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QtMath>

#include <algorithm>

using kvantolab::TMessplatzWindow;
using kvantolab::measure::SoundSource;
using kvantolab::testing::MessplatzFixture;

namespace {

// The figures of a measurement that a parameter change moves, compared bit for bit.
bool SameFigures(const kvantolab::measure::Measurement& a,
                 const kvantolab::measure::Measurement& b) {
    // The row counts must match before the loop, which uses a's count to index both tables.
    if (a.table.size() != b.table.size())
        return false;
    for (std::size_t i = 0; i < a.table.size(); ++i)
        if (!kvantolab::SameBits(a.table[i].snDb, b.table[i].snDb) ||
            !kvantolab::SameBits(a.table[i].uqEff, b.table[i].uqEff))
            return false;
    // Here == on the spectrum and the clip compares their lengths as well as their elements. The
    // error's spectrum, the applied boost and the other clips stay outside this comparison.
    return kvantolab::SameBits(a.figures.snDb, b.figures.snDb) && a.quantisedDb == b.quantisedDb &&
           a.sound.quantised == b.sound.quantised;
}

} // namespace

// Several tests compute the expected measurement with a MeasurementStation of their own, from the
// main window's model, and compare it with what the window shows.
class MessplatzWindowTest : public MessplatzFixture {
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around each test function, so these
    // slots must keep their names.
    void init() { start(); }
    // Runs after a failed check too, since QVERIFY and QCOMPARE just return from the test
    // function.
    void cleanup() { stop(); }

    void followsAParameterChange() {
        TMessplatzWindow& window = open();
        // Held across the change, because it is needed afterwards twice: to see that another
        // measurement is shown, and that its figures differ.
        const kvantolab::SharedMeasurement before = window.Shown();
        f_->retype(f_->find("E_us"), QStringLiteral("5"));
        QElapsedTimer sinceChange;
        // Started after the typing, so the time covers the Return key, the computation and the
        // wait.
        sinceChange.start();
        f_->key(Qt::Key_Return);
        QVERIFY(f_->form().model().Us == 5);
        // The wait is over as soon as nothing is computing and something is shown. It therefore
        // relies on the computation having begun by the time the key press returns; otherwise the
        // old measurement would satisfy it, and the comparison with the earlier one below would
        // fail.
        QVERIFY(waitForNewest(window));
        // Reported, not judged: the time until the new state is shown.
        qInfo("new measurement shown %lld ms after the change", sinceChange.elapsed());
        QVERIFY(window.Shown() != before);
        // What it shows is the station's measurement of the main window's new model.
        kvantolab::measure::MeasurementStation station;
        // Update returns a reference to the measurement the station keeps, so the station must
        // outlive it. Default settings stand for a window whose dither and boost have not been
        // touched.
        const kvantolab::measure::Measurement& expected =
            station.Update(f_->form().model(), kvantolab::measure::StationSettings{});
        QVERIFY(SameFigures(*window.Shown(), expected));
        // The counter-check: if the old figures matched too, the comparison above would prove
        // nothing about the change.
        QVERIFY(!SameFigures(*before, expected));
        // The table shows it: N = 8 is the seventh row, S/N the sixth column.
        QCOMPARE(window.snTab()->table()->horizontalHeaderItem(5)->text(),
                 QStringLiteral("S/N / dB"));
        const QString shown = window.snTab()->table()->item(6, 5)->text();
        // QString::number writes a decimal point whatever the locale, so the cell must do the
        // same, with two decimals.
        QCOMPARE(shown, QString::number(double(expected.table[6].snDb), 'f', 2));
    }

    void redrawWithoutParameterChangeComputesNothing() {
        TMessplatzWindow& window = open();
        // Only differences from this count are checked, so it does not matter how many
        // computations the opening took.
        const int started = window.ComputationsStarted();
        f_->click(f_->find("CB_1")); // a view on: the main window redraws
        f_->click(f_->find("CB_tabt"));
        // Shows that the click took effect; without it an unchanged count would mean little.
        QVERIFY(f_->find<QCheckBox>("CB_1")->isChecked());
        QCOMPARE(window.ComputationsStarted(), started);
        f_->choose(f_->find<QComboBox>("CB_nbit"), 6); // 8 bits: dU changes
        // Read without waiting: the start must be counted by the time the choice returns, and one
        // choice may start only one computation.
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
        // The two clicks follow each other without a wait, so it is left open whether they start
        // one computation or two. Only the final state is fixed.
        QVERIFY(window.ComputationsStarted() >= started + 1);
        kvantolab::measure::MeasurementStation station;
        const kvantolab::measure::Measurement& expected =
            station.Update(f_->form().model(), {kvantolab::measure::DitherKind::Triangular, 20});
        QVERIFY(SameFigures(*window.Shown(), expected));
        // The name is UTF-8 and can hold a Greek letter, as the Kaiser window's does, hence
        // fromStdString.
        QVERIFY(window.spectrumTab()->windowLabel()->text().contains(
            QString::fromStdString(expected.windowName)));
        // SameFigures does not look at the boost, so the label is checked for it. It must give the
        // applied boost with one decimal: 20 reads "+20.0 dB".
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
            // The titles of all tabs count for every tab, since the tab bar stays in view
            // whichever one is current.
            for (int t = 0; t < window.tabs()->count(); ++t)
                keys << mnemonicOf(window.tabs()->tabText(t));
            for (QAbstractButton* button :
                 window.tabs()->currentWidget()->findChildren<QAbstractButton*>())
                keys << mnemonicOf(button->text());
            // Buttons without a mnemonic gave empty strings, which would otherwise count as
            // duplicates of each other.
            keys.removeAll(QString());
            // A set drops duplicates: the keys a, s, a give 2 against 3.
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        }
    }

    // The plots are painted on the worker's thread; after a change they are, pixel for pixel, the
    // pictures that the figures paint on the main thread for the same measurement.
    void plotsAreTheFiguresPictures() {
        TMessplatzWindow& window = open();
        f_->retype(f_->find("E_us"), QStringLiteral("5"));
        f_->key(Qt::Key_Return);
        QVERIFY(waitForNewest(window));
        const kvantolab::SharedPrepared prepared = window.ShownPrepared();
        QVERIFY(prepared != nullptr);
        // Ties the pictures to the measurement on show, from which the expected ones are painted
        // below.
        QVERIFY(prepared->measurement == window.Shown());
        // Rounded up to a whole number: a ratio of 1.25 gives 2.
        const int scale = std::max(1, qCeil(window.devicePixelRatioF()));
        using kvantolab::MeasurePlot;
        const struct {
            MeasurePlot plot;
            const QImage& shown;
        } plots[] = {{MeasurePlot::SnOverBits, prepared->snPlot},
                     {MeasurePlot::Spectrum, prepared->spectrumPlot}};
        for (const auto& p : plots) {
            const QImage expected =
                kvantolab::RenderMeasurePlotImage(p.plot, *window.Shown(), scale);
            QCOMPARE(p.shown.size(), expected.size());
            QVERIFY(p.shown == expected);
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
        // The loop checks just the rows that exist. An offered resolution outside 2 to 24 bits
        // would have no row and would show only in this total.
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
            // Emptied first, so that a button that copies nothing cannot pass on the contents left
            // by the copy before it.
            QGuiApplication::clipboard()->clear();
            window.findChild<QPushButton*>(QString::fromLatin1(plot.button))->click();
            const QMimeData* picture = QGuiApplication::clipboard()->mimeData();
            QVERIFY(picture->hasImage());
            const QImage image = qvariant_cast<QImage>(picture->imageData());
            // The copied picture has twice the screen's resolution: at a ratio of 1, each side is
            // double the plot's size.
            const int scale = 2 * qRound(window.devicePixelRatioF());
            QCOMPARE(image.size(), kvantolab::MeasurePlotSize(plot.plot) * scale);
            QVERIFY(picture->data(kvantolab::kSvgMimeType).contains("<svg "));
        }
        QVERIFY(f_->takeMessages().empty());
    }

    void withoutSoundServerOneLineAndNoCrash() {
        TMessplatzWindow& window = open();
        QVERIFY(!window.player()->Available());
        QLabel* line = window.listenTab()->soundLine();
        QVERIFY(line->isVisibleTo(&window));
        QVERIFY(line->text().startsWith(QStringLiteral("Kein Tonausgabegerät")));
        QVERIFY(!line->text().contains(QLatin1Char('\n')));
        // None of these clicks, nor Escape after them, may crash or leave the player playing.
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
        // Lower case makes "&S" and "&s" the same key. Text without an ampersand, or with its
        // first one at the very end, has no mnemonic and gives an empty string.
        return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
    }
};

// Supplies main with a QApplication. The .moc include below it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(MessplatzWindowTest)
#include "messplatz_window_test.moc"
