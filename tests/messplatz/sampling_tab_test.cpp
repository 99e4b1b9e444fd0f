// The tab "Abtastung" of the Messplatz at work: its f following the main window's until a value
// is typed, judged with the window's messages and this field's bounds; its figures, plots,
// code words and copies made from the core's result for the main window's model and the tab's
// settings; the filter's silence; no pixel of the main window changed. With
// KVANTOLAB_SCREENSHOTS set, the tab is saved as "messplatz_abtastung.png" there (7 kHz sampled
// at 10 kHz, the picture of the documentation).
#include "messplatz_fixture.h"

#include "figures/sampling_pictures.h"
#include "measure/sampling.h"
#include "model/recompute.h"
#include "tables/measure/sampling_tables.h"
#include "ui/clipboard_data.h"
#include "ui/messplatz/sampling_frequency_field.h"
#include "ui/messplatz/sampling_plot_view.h"
#include "ui/messplatz/sampling_tab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>

using kvantolab::TMessplatzWindow;
using kvantolab::TSamplingTab;
using kvantolab::testing::MessplatzFixture;

class SamplingTabTest : public MessplatzFixture {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void isTheFourthTab() {
        TMessplatzWindow& window = open();
        QCOMPARE(window.tabs()->count(), 4);
        QCOMPARE(window.tabs()->tabText(3), QStringLiteral("&Abtastung"));
        QCOMPARE(window.tabs()->widget(3), static_cast<QWidget*>(window.samplingTab()));
        TSamplingTab* tab = window.samplingTab();
        // f_abt: the list's 13 rates, 10 kHz chosen; t max: the window's list, 1 ms chosen.
        QStringList rates;
        for (int i = 0; i < tab->rateList()->count(); ++i)
            rates << tab->rateList()->itemText(i);
        QCOMPARE(rates, (QStringList{"1", "2", "4", "5", "8", "10", "11.025", "16", "20", "22.05",
                                     "32", "44.1", "48"}));
        QCOMPARE(tab->rateList()->currentText(), QStringLiteral("10"));
        QCOMPARE(tab->timeRangeList()->currentText(), QStringLiteral("1"));
        QCOMPARE(tab->filterSwitch()->text(), QStringLiteral("Anti-Aliasing-F&ilter"));
        QCOMPARE(tab->quantisationSwitch()->text(),
                 QStringLiteral("mit &Quantisierung (N Bit des Wandlers)"));
        QVERIFY(!tab->filterSwitch()->isChecked());
        QVERIFY(!tab->quantisationSwitch()->isChecked());
        QCOMPARE(tab->playButton(kvantolab::measure::SamplingSource::Original)->text(),
                 QStringLiteral("&Original"));
        QCOMPARE(tab->playButton(kvantolab::measure::SamplingSource::Sampled)->text(),
                 QStringLiteral("Ab&getastet"));

        // Every mnemonic of the tab is its own: the window's tabs, the views' tabs, the buttons
        // and switches, the labels of the fields and lists.
        QStringList keys;
        for (int t = 0; t < window.tabs()->count(); ++t)
            keys << mnemonicOf(window.tabs()->tabText(t));
        for (int t = 0; t < tab->views()->count(); ++t)
            keys << mnemonicOf(tab->views()->tabText(t));
        for (QAbstractButton* button : tab->findChildren<QAbstractButton*>())
            keys << mnemonicOf(button->text());
        for (QLabel* label : tab->findChildren<QLabel*>())
            if (label->buddy() != nullptr)
                keys << mnemonicOf(label->text());
        keys.removeAll(QString());
        QCOMPARE(keys.size(), 4 + 3 + 9 + 3);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    void fFollowsTheMainWindowUntilTyped() {
        TMessplatzWindow& window = open();
        TSamplingTab* tab = window.samplingTab();
        QVERIFY(waitForSampling(window));
        QCOMPARE(tab->frequencyField()->text(), QStringLiteral(" 0.200"));
        QVERIFY(window.ShownSampling()->result->settings.freqHz == 200);

        setMainF("3,5");
        QCOMPARE(tab->frequencyField()->text(), QStringLiteral(" 3.500"));
        QVERIFY(waitForSampling(window));
        QVERIFY(window.ShownSampling()->result->settings.freqHz == 3500);

        typeF(window, QStringLiteral("7"));
        QCOMPARE(tab->frequencyField()->text(), QStringLiteral(" 7.000"));
        QVERIFY(tab->frequencyField()->Typed());
        QVERIFY(waitForSampling(window));
        QVERIFY(window.ShownSampling()->result->settings.freqHz == 7000);

        // Typed once, it keeps its value when the main window's f changes.
        setMainF("1");
        QVERIFY(f_->form().model().Freq == 1000);
        QCOMPARE(tab->frequencyField()->text(), QStringLiteral(" 7.000"));
        QVERIFY(waitForSampling(window));
        QVERIFY(window.ShownSampling()->result->settings.freqHz == 7000);
        QVERIFY(f_->takeMessages().empty());
    }

    // The window's three messages with this field's bounds; the value before stays.
    void refusedTextsGiveTheWindowsMessages() {
        TMessplatzWindow& window = open();
        QVERIFY(waitForSampling(window));
        const struct {
            const char* typed;
            const char* message;
        } cases[] = {
            {"25", "Ihre Eingabe   25   liegt ausserhalb des zulässigen Wertebereiches!\r"
                   "                        0.100 <= Zahl <= 20.000"},
            {"0,05", "Ihre Eingabe   0.05   liegt ausserhalb des zulässigen Wertebereiches!\r"
                     "                        0.100 <= Zahl <= 20.000"},
            {"7 kHz", "Ihre Eingabe   7 kHz\renthält unzulässige Zeichen!"},
            {"1e5000", "Ihre Eingabe   1e5000\rist keine zulässige Zahl!"},
        };
        kvantolab::TSamplingFrequencyField* field = window.samplingTab()->frequencyField();
        const int started = window.SamplingComputationsStarted();
        for (const auto& c : cases) {
            typeF(window, QString::fromUtf8(c.typed));
            const std::vector<kvantolab::ShownMessage> messages = f_->takeMessages();
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(messages[0].title, QStringLiteral("Fehler"));
            QCOMPARE(messages[0].text, QString::fromUtf8(c.message));
            // The focus stays with the text selected.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
            QCOMPARE(field->selectedText(), QString::fromUtf8(c.typed));
            QVERIFY(!field->Typed());
        }
        QCOMPARE(window.SamplingComputationsStarted(), started);
        // A bound itself is accepted.
        typeF(window, QStringLiteral("20"));
        QCOMPARE(field->text(), QStringLiteral("20.000"));
        typeF(window, QStringLiteral("0,1"));
        QCOMPARE(field->text(), QStringLiteral(" 0.100"));
        QVERIFY(f_->takeMessages().empty());
    }

    // 7 kHz at 10 kHz with the main window's 4 bits: k = 1, f_a = 3 kHz, the theorem violated,
    // 40 kbit/s and 300 kB a minute.
    void figuresPlotsAndCodeWords() {
        TMessplatzWindow& window = open();
        TSamplingTab* tab = window.samplingTab();
        window.tabs()->setCurrentIndex(3);
        typeF(window, QStringLiteral("7"));
        QVERIFY(waitForSampling(window));
        QCOMPARE(f_->form().model().Nbit, 4);
        QCOMPARE(tab->aliasLabel()->text(), QStringLiteral("Alias-Frequenz f_a =  3.000 kHz"));
        QCOMPARE(tab->theoremLabel()->text(),
                 QStringLiteral("Abtasttheorem f_abt > 2·f: verletzt"));
        QCOMPARE(tab->rateLabel()->text(),
                 QStringLiteral("Datenrate f_abt · N =    40.000 kbit/s"));
        QCOMPARE(tab->amountLabel()->text(), QStringLiteral("Datenmenge je Minute =   300.000 kB"));

        // The result is the core's for the main window's model and the tab's settings.
        kvantolab::TSignalModel model = f_->form().model();
        const kvantolab::measure::SamplingSettings settings = tab->Settings(model.Freq);
        QVERIFY(settings.freqHz == 7000);
        const kvantolab::measure::SamplingResult expected =
            kvantolab::measure::ComputeSampling(model, settings);
        const kvantolab::measure::SamplingResult& shown = *window.ShownSampling()->result;
        QVERIFY(shown.sampled == expected.sampled);
        QVERIFY(shown.original == expected.original);
        QCOMPARE(shown.figures.k, std::int64_t{1});

        // Both plots: the figures' pictures of the result, pixel for pixel.
        const int scale = std::max(1, qCeil(window.devicePixelRatioF()));
        QVERIFY(tab->plot()->Picture() ==
                kvantolab::RenderSamplingPlotImage(kvantolab::SamplingPlot::Signal, shown, scale));
        QVERIFY(
            tab->spectrumPlot()->Picture() ==
            kvantolab::RenderSamplingPlotImage(kvantolab::SamplingPlot::Spectrum, shown, scale));

        // The code words of the main window's samples: its 5 ms at 100 us, samples 0 ... 50.
        QTableWidget* table = tab->codeTable();
        QCOMPARE(table->rowCount(), model.SampleCount + 1);
        QCOMPARE(table->rowCount(), 51);
        QCOMPARE(table->columnCount(), 6);
        const QStringList header{"i", "t / ms", "U1 / V", "q", "Codewort", "U3 / V"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(table->horizontalHeaderItem(c)->text(), header[c]);
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), QString::number(row));
            const QString word = table->item(row, 4)->text();
            QCOMPARE(word.size(), 4);
            // q - q_min in binary, q_min = -7 for 4 bits bipolar; q = U3 / dU.
            const double u3 = table->item(row, 5)->text().toDouble();
            const int q = table->item(row, 3)->text().toInt();
            QCOMPARE(qRound(u3 / double(model.dU)), q);
            QCOMPARE(word.toInt(nullptr, 2), q + 7);
        }

        // "Tabelle kopieren": the code words as "Werte kopieren" puts tables on the clipboard.
        window.findChild<QPushButton*>(QStringLiteral("B_codes"))->click();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text().toStdString(), kvantolab::MakeCodeWordsTabSeparated(shown.codeWords));
        QCOMPARE(data->data(kvantolab::kCsvMimeType).toStdString(),
                 kvantolab::MakeCodeWordsCsv(shown.codeWords));
        window.findChild<QPushButton*>(QStringLiteral("B_abtdiagramm"))->click();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        QVERIFY(f_->takeMessages().empty());
        saveScreenshot(window);
    }

    void filterAndQuantisationSwitches() {
        TMessplatzWindow& window = open();
        TSamplingTab* tab = window.samplingTab();
        typeF(window, QStringLiteral("7"));
        QVERIFY(waitForSampling(window));
        QVERIFY(!window.ShownSampling()->result->filtered);
        tab->filterSwitch()->click();
        QVERIFY(waitForSampling(window));
        const kvantolab::measure::SamplingResult& filtered = *window.ShownSampling()->result;
        QVERIFY(filtered.filtered);
        // Silent: below -90 dBFS.
        float peak = 0;
        for (const float value : filtered.sampled)
            peak = std::max(peak, std::fabs(value));
        QVERIFY(peak < std::pow(10.0F, -90.0F / 20));
        tab->filterSwitch()->click();
        tab->quantisationSwitch()->click();
        QVERIFY(waitForSampling(window));
        const kvantolab::measure::SamplingResult& quantised = *window.ShownSampling()->result;
        QVERIFY(quantised.settings.quantised && !quantised.filtered);
        // Every sample on the converter's grid U min + c dU.
        const kvantolab::TSignalModel& model = f_->form().model();
        for (const kvantolab::Real value : quantised.sampleValues) {
            const double steps = double((value - model.Umin) / model.dU);
            QVERIFY(std::fabs(steps - std::round(steps)) < 1e-9);
        }
        // f_abt from its list by the keyboard: End takes its last item, 48 kHz.
        tab->rateList()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tab->rateList(), Qt::Key_End);
        QVERIFY(waitForSampling(window));
        QCOMPARE(window.ShownSampling()->result->rateHz, 48000);
        QCOMPARE(tab->theoremLabel()->text(), QStringLiteral("Abtasttheorem f_abt > 2·f: erfüllt"));
    }

    void usingItChangesNoPixelOfTheMainWindow() {
        const QImage before = f_->form().grab().toImage();
        TMessplatzWindow& window = open();
        window.tabs()->setCurrentIndex(3);
        typeF(window, QStringLiteral("7"));
        window.samplingTab()->filterSwitch()->click();
        window.samplingTab()->playButton(kvantolab::measure::SamplingSource::Sampled)->click();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(waitForSampling(window));
        window.close();
        QApplication::setActiveWindow(&f_->form());
        QVERIFY(QTest::qWaitForWindowActive(&f_->form()));
        QCOMPARE(f_->form().grab().toImage(), before);
        QVERIFY(f_->takeMessages().empty());
    }

private:
    static QString mnemonicOf(const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
    }

    static bool waitForSampling(TMessplatzWindow& window) {
        return QTest::qWaitFor(
            [&] { return !window.ComputingSampling() && window.ShownSampling() != nullptr; },
            20000);
    }

    // Types into the main window's field f and presses Enter.
    void setMainF(const char* text) {
        QApplication::setActiveWindow(&f_->form());
        QVERIFY(QTest::qWaitForWindowActive(&f_->form()));
        f_->retype(f_->find("E_f"), QString::fromLatin1(text));
        f_->key(Qt::Key_Return);
    }

    // Types over the tab's field f and presses Enter.
    static void typeF(TMessplatzWindow& window, const QString& text) {
        window.tabs()->setCurrentIndex(3);
        QApplication::setActiveWindow(&window);
        QLineEdit* field = window.samplingTab()->frequencyField();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The tab with each of its three views; the first is the documentation's picture.
    static void saveScreenshot(TMessplatzWindow& window) {
        const QString folder = qEnvironmentVariable("KVANTOLAB_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        window.tabs()->setCurrentIndex(3);
        QTabWidget* views = window.samplingTab()->views();
        const char* const names[] = {"messplatz_abtastung", "messplatz_abtastung_spektrum",
                                     "messplatz_abtastung_codes"};
        for (int view = 0; view < views->count(); ++view) {
            views->setCurrentIndex(view);
            // No focus frame or selection in the picture.
            views->setFocus(Qt::OtherFocusReason);
            views->clearFocus();
            QTest::qWait(20);
            window.grab().toImage().save(folder + QLatin1Char('/') + QLatin1String(names[view]) +
                                         QStringLiteral(".png"));
        }
        views->setCurrentIndex(0);
    }
};

QTEST_MAIN(SamplingTabTest)
#include "sampling_tab_test.moc"
