// The Messplatz's sound as it leaves the program: run by with_null_sink.sh, it clicks a play
// button, records the monitor of the PulseAudio null sink with parec and finds the rendered
// clip in the recording: the same level within 0.5 dB and a correlation of at least 0.99.
#include "../measure/test_signals.h"
#include "recorded_match.h"

#include "ui/app_setup.h"
#include "ui/messplatz/listen_tab.h"
#include "ui/messplatz/messplatz_window.h"
#include "ui/messplatz/sampling_frequency_field.h"
#include "ui/messplatz/sampling_tab.h"
#include "ui/messplatz/sound_player.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstring>
#include <vector>

using kvantolab::TMessplatzWindow;
using kvantolab::measure::SamplingSource;
using kvantolab::measure::SoundSource;
using kvantolab::testing::FindInRecording;
using kvantolab::testing::FirstSoundAt;

namespace {

// The null sink's monitor as 48 kHz mono floats, as the sink itself holds them.
class MonitorRecording {
public:
    // The slot is connected before start(), so no output is missed. It runs only while the event
    // loop turns, so bytes_ grows during the test's qWaitFor and qWait calls and stands still
    // between them.
    MonitorRecording() {
        parec_.setProgram(QStringLiteral("parec"));
        // One channel of float32le makes 4 bytes a sample, which the byte counts below rely on.
        // The rate of 48000 makes 4800 samples 0.1 s.
        parec_.setArguments({QStringLiteral("--device=kvantolab_test.monitor"),
                             QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput,
                         [this] { bytes_ += parec_.readAllStandardOutput(); });
        parec_.start();
    }
    // A failing QVERIFY returns from the test early; parec is then stopped here. After an explicit
    // Finish() the process is no longer running and the call merely builds a vector that is
    // dropped.
    ~MonitorRecording() { Finish(); }

    // True once the recording runs (the sink's silence arrives).
    bool WaitUntilRunning() {
        // 48000 * 4 / 10 = 19200 bytes, or 4800 samples: a tenth of a second has arrived. Clicking
        // play before that could lose the start of the clip. False after 10 s, also when parec
        // could not be started.
        return QTest::qWaitFor([this] { return bytes_.size() >= 48000 * 4 / 10; }, 10000);
    }
    // Ends the recording and returns what was captured, empty if nothing came. The output left in
    // the pipe is read after the process has ended; what the slot took before is no longer in it,
    // so nothing is appended twice.
    std::vector<float> Finish() {
        if (parec_.state() != QProcess::NotRunning) {
            parec_.terminate();
            parec_.waitForFinished(5000);
            bytes_ += parec_.readAllStandardOutput();
        }
        // The division drops an incomplete last sample: 10 bytes give 2 floats. The bytes are
        // copied, not cast, which needs a little-endian host to match the format asked for.
        std::vector<float> samples(std::size_t(bytes_.size()) / 4);
        std::memcpy(samples.data(), bytes_.constData(), samples.size() * 4);
        return samples;
    }

private:
    QProcess parec_;
    QByteArray bytes_;
};

} // namespace

// Needs a running sound server with the sink "kvantolab_test". The tests wait with qWaitFor, not
// by sleeping, because computing, playing and recording report back through the event loop.
class SoundEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kvantolab::PrepareApplication(*qApp); }

    void playedClipArrivesAtTheSink_data() {
        // The enum travels as an int, so it needs no registration as a meta type; the test casts
        // it back.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("bits");
        QTest::newRow("signal, 4 bits") << int(SoundSource::Signal) << 4;
        QTest::newRow("quantised, 4 bits") << int(SoundSource::Quantised) << 4;
        QTest::newRow("error, 4 bits") << int(SoundSource::Error) << 4;
        QTest::newRow("quantised, 2 bits") << int(SoundSource::Quantised) << 2;
    }
    void playedClipArrivesAtTheSink() {
        QFETCH(int, source);
        QFETCH(int, bits);
        // A 440 Hz sine over 80 % of the bipolar 12 V range.
        const kvantolab::TSignalModel model =
            kvantolab::measure::testing::WindowModel(0, 9.6L, 440, 30, 12, true, bits);
        TMessplatzWindow window(model);
        window.show();
        // The window computes on its own after opening. Both conditions are needed: there may be
        // no result yet though nothing is being computed, or an older one while a new one is on
        // its way.
        QVERIFY(QTest::qWaitFor([&] { return !window.Computing() && window.Shown() != nullptr; },
                                20000));
        QVERIFY2(window.player()->Available(), "no sound device in the test server");
        QVERIFY(!window.listenTab()->soundLine()->isVisibleTo(&window));
        const std::vector<float>& rendered =
            kvantolab::measure::ClipOf(window.Shown()->sound, SoundSource(source));

        // Recording starts before the click, so the clip lies wholly inside it, with silence in
        // front.
        MonitorRecording recording;
        QVERIFY(recording.WaitUntilRunning());
        QVERIFY(!window.player()->Playing()); // nothing plays by itself
        QElapsedTimer sinceClick;
        sinceClick.start();
        window.listenTab()->playButton(SoundSource(source))->click();
        // Checked with no event loop in between: the click itself must start the playing.
        QVERIFY(window.player()->Playing());
        // Reported, not judged: the time until the first samples leave the program.
        QVERIFY(QTest::qWaitFor([&] { return window.player()->SamplesRead() > 0; }, 5000));
        qInfo("first samples handed to the device %lld ms after the click", sinceClick.elapsed());
        QVERIFY(QTest::qWaitFor([&] { return !window.player()->Playing(); }, 10000));
        QCOMPARE(window.player()->SamplesRead(), qint64(rendered.size()));
        // The last samples read may still be on their way through the sink and parec; qWait keeps
        // the event loop turning, so they are still collected.
        QTest::qWait(300);
        const std::vector<float> recorded = recording.Finish();

        // 1e-4 is -80 dB against full scale. With nothing above it the onset equals the
        // recording's size, which the next line turns into a failure.
        const std::size_t onset = FirstSoundAt(recorded, 1e-4F);
        QVERIFY2(onset < recorded.size(), "the sink received nothing");
        // The clip may begin below the threshold, so the search starts 4800 samples (0.1 s) before
        // the onset and ends 480 (10 ms) after it. An onset of 20000 gives 15200 to 20480; one of
        // 3000 starts at 0, as the unsigned difference would wrap.
        const std::size_t first = onset > 4800 ? onset - 4800 : 0;
        const auto match = FindInRecording(recorded, rendered, first, onset + 480);
        qInfo("clip of %zu samples found at %zu: correlation %.6f, level %+.4f dB", rendered.size(),
              match.offset, match.correlation, match.levelDb);
        // The correlation is blind to loudness, so the level is judged apart: 0.5 dB allows about
        // 6 % in amplitude either way.
        QVERIFY(match.correlation >= 0.99);
        QVERIFY(std::abs(match.levelDb) <= 0.5);
    }

    // The tab "Abtastung": 7 kHz typed into its f, sampled at its 10 kHz; either clip arrives
    // as rendered, and the loop plays on until "Stopp".
    void samplingClipsArriveAtTheSink_data() {
        QTest::addColumn<int>("source");
        QTest::newRow("original") << int(SamplingSource::Original);
        QTest::newRow("sampled") << int(SamplingSource::Sampled);
    }
    void samplingClipsArriveAtTheSink() {
        QFETCH(int, source);
        // The model's 440 Hz differs from the 7 kHz typed below, so a result at 7000 can come only
        // from the tab's own field.
        const kvantolab::TSignalModel model =
            kvantolab::measure::testing::WindowModel(0, 9.6L, 440, 30, 12, true, 8);
        TMessplatzWindow window(model);
        window.show();
        QVERIFY(waitForSampling(window));
        window.tabs()->setCurrentIndex(3);
        kvantolab::TSamplingFrequencyField* field = window.samplingTab()->frequencyField();
        field->setFocus(Qt::MouseFocusReason);
        // With the old text selected, "7" replaces it instead of being inserted into it; Enter
        // then commits the value.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(waitForSampling(window));
        // The wait alone would also be content with the result from before the typing; this makes
        // sure the clip compared is the new one.
        QVERIFY(window.ShownSampling()->result->settings.freqHz == 7000);
        const std::vector<float>& rendered =
            kvantolab::measure::ClipOf(*window.ShownSampling()->result, SamplingSource(source));

        MonitorRecording recording;
        QVERIFY(recording.WaitUntilRunning());
        window.samplingTab()->playButton(SamplingSource(source))->click();
        QVERIFY(window.player()->PlayingSampling());
        QVERIFY(QTest::qWaitFor([&] { return !window.player()->Playing(); }, 10000));
        QCOMPARE(window.player()->SamplesRead(), qint64(rendered.size()));
        QTest::qWait(300);
        const std::vector<float> recorded = recording.Finish();
        const std::size_t onset = FirstSoundAt(recorded, 1e-4F);
        QVERIFY2(onset < recorded.size(), "the sink received nothing");
        const std::size_t first = onset > 4800 ? onset - 4800 : 0;
        const auto match = FindInRecording(recorded, rendered, first, onset + 480);
        qInfo("clip of %zu samples found at %zu: correlation %.6f, level %+.4f dB", rendered.size(),
              match.offset, match.correlation, match.levelDb);
        QVERIFY(match.correlation >= 0.99);
        QVERIFY(std::abs(match.levelDb) <= 0.5);

        // The first pass ended by itself with the switch untouched; from here on the clip repeats.
        window.samplingTab()->loopSwitch()->click();
        window.samplingTab()->playButton(SamplingSource(source))->click();
        QVERIFY(window.samplingTab()->stopButton()->isEnabled());
        const qint64 clip = qint64(rendered.size());
        QVERIFY(
            QTest::qWaitFor([&] { return window.player()->SamplesRead() > clip + 4800; }, 10000));
        QVERIFY(window.player()->Playing());
        window.samplingTab()->stopButton()->click();
        // Stopping takes effect within the click, as no event loop runs before these checks.
        QVERIFY(!window.player()->Playing());
        QVERIFY(!window.samplingTab()->stopButton()->isEnabled());
    }

    void loopPlaysOnUntilStopped() {
        const kvantolab::TSignalModel model =
            kvantolab::measure::testing::WindowModel(0, 9.6L, 440, 0, 12, true, 8);
        TMessplatzWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return !window.Computing() && window.Shown() != nullptr; },
                                20000));
        window.listenTab()->loopSwitch()->click();
        // Clicked while a new state is computed: it plays the new state when it comes.
        window.findChild<QAbstractButton*>(QStringLiteral("RB_boost20"))->click();
        // Proves that the click below really falls into the computation; otherwise the test would
        // pass without trying the case.
        QVERIFY(window.Computing());
        window.listenTab()->playButton(SoundSource::Signal)->click();
        QVERIFY(QTest::qWaitFor([&] { return window.player()->Playing(); }, 10000));
        QVERIFY(!window.Computing());
        // Read only now, since the length must be that of the state being played, not of the one
        // shown before the switch.
        const qint64 clip = qint64(window.Shown()->sound.signal.size());
        // A second pass starts after one clip's length of sound.
        QVERIFY(
            QTest::qWaitFor([&] { return window.player()->SamplesRead() > clip + 4800; }, 10000));
        QVERIFY(window.player()->Playing());
        // Escape goes to the window itself, whichever of its widgets has the focus, and must stop
        // the loop at once.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.player()->Playing());
    }

    // Each of many clicks after "Stopp" is heard: the sound server receives sound every time.
    void playsAgainAfterEveryStop() {
        const kvantolab::TSignalModel model =
            kvantolab::measure::testing::WindowModel(0, 9.6L, 440, 0, 12, true, 8);
        TMessplatzWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return !window.Computing() && window.Shown() != nullptr; },
                                20000));
        // Stop is clicked as soon as progress is reported, without waiting for the clip's end, so
        // the next round starts after an interruption.
        for (int round = 0; round < 12; ++round) {
            window.listenTab()->playButton(SoundSource::Quantised)->click();
            QVERIFY2(QTest::qWaitFor([&] { return window.player()->ProcessedUSecs() > 0; }, 3000),
                     qPrintable(QStringLiteral("no sound in round %1").arg(round)));
            window.findChild<QAbstractButton*>(QStringLiteral("B_stopp"))->click();
            QVERIFY(!window.player()->Playing());
            // Lets events left over from stopping be handled before the next click.
            QTest::qWait(100);
        }
    }

private:
    // Gives false after 20 s. It can't tell which settings the result belongs to, so callers that
    // changed one check the result themselves.
    static bool waitForSampling(TMessplatzWindow& window) {
        return QTest::qWaitFor(
            [&] { return !window.ComputingSampling() && window.ShownSampling() != nullptr; },
            20000);
    }
};

QTEST_MAIN(SoundEndToEndTest)
#include "sound_end_to_end_test.moc"
