// What the sound device pulls from the Messplatz: one pass of the clip, or pass after pass with
// the newest measurement from the next pass on, as floats or as 16-bit integers.
#include "ui/messplatz/clip_source.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using kvantolab::SharedMeasurement;
using kvantolab::TClipSource;
using kvantolab::measure::Measurement;
using kvantolab::measure::SoundSource;

namespace {

// A measurement whose three clips are ramps within [-1, 1] that tell them and their samples
// apart.
SharedMeasurement Ramps(std::size_t length, float start) {
    auto m = std::make_shared<Measurement>();
    for (std::size_t i = 0; i < length; ++i) {
        // Steps of 1/4096 are exact in a float, so the samples can be compared with ==. With start
        // 0.25 and 1000 samples the signal runs from 0.25 to about 0.494, the quantised clip is
        // its negative, and the error clip stays at 0.125.
        m->sound.signal.push_back(start + float(i) / 4096);
        m->sound.quantised.push_back(-start - float(i) / 4096);
        m->sound.error.push_back(start / 2);
    }
    return m;
}

// Reads up to count floats in pieces of at most chunk bytes. An empty read ends the loop early, so
// a result shorter than count is how the tests see that the source has run out. The bytes are
// collected first and converted at the end, which lets chunk split a sample.
std::vector<float> ReadFloats(TClipSource& source, std::size_t count, qint64 chunk) {
    QByteArray bytes;
    while (bytes.size() < qint64(count) * 4) {
        // The last request is trimmed to what is still wanted, so no byte beyond count samples is
        // taken and the next call goes on at the following sample.
        const QByteArray part =
            source.read(std::min<qint64>(chunk, qint64(count) * 4 - bytes.size()));
        if (part.isEmpty())
            break;
        bytes += part;
    }
    std::vector<float> samples(std::size_t(bytes.size()) / 4);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 4);
    return samples;
}

} // namespace

class ClipSourceTest : public QObject {
    Q_OBJECT

private slots:
    // The clip is 4000 bytes long: the first row asks for more than that in one read, the second
    // for whole samples (28 bytes are 7 floats), and the third for 30 bytes, which ends in the
    // middle of a sample.
    void onePassThenNothing_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<qint64>("chunk");
        QTest::newRow("signal, whole") << int(SoundSource::Signal) << qint64(1 << 20);
        QTest::newRow("quantised, 7 samples") << int(SoundSource::Quantised) << qint64(28);
        QTest::newRow("error, odd bytes") << int(SoundSource::Error) << qint64(30);
    }
    void onePassThenNothing() {
        QFETCH(int, source);
        QFETCH(qint64, chunk);
        const SharedMeasurement m = Ramps(1000, 0.25F);
        TClipSource clip;
        clip.Start(m, SoundSource(source), false, false);
        // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so the source is
        // asked for no more than the test reads.
        clip.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // 5000 samples are requested from a clip of 1000, so a pass that wrongly repeated would
        // make the result too long.
        const std::vector<float> played = ReadFloats(clip, 5000, chunk);
        QVERIFY(played == kvantolab::measure::ClipOf(m->sound, SoundSource(source)));
        QCOMPARE(clip.read(64).size(), 0);
        QCOMPARE(clip.SamplesRead(), qint64(1000));
    }

    void loopTakesTheNewestMeasurementFromTheNextPass() {
        const SharedMeasurement first = Ramps(1000, 0.25F);
        const SharedMeasurement second = Ramps(800, -0.5F);
        const SharedMeasurement third = Ramps(600, 0.5F);
        TClipSource clip;
        clip.Start(first, SoundSource::Quantised, true, false);
        clip.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // Stops 300 samples into the first pass of 1000, so that both SetNext calls fall in the
        // middle of it.
        std::vector<float> played = ReadFloats(clip, 300, 400);
        clip.SetNext(second); // mid-pass: the pass plays to its end unchanged
        clip.SetNext(third);  // only the newest counts
        // 700 samples finish the first pass, two whole passes of the third clip follow, and 10
        // more begin another one. The three clips differ in length, so a switch at the wrong place
        // shifts everything after it.
        const std::vector<float> rest = ReadFloats(clip, 700 + 600 + 600 + 10, 400);
        played.insert(played.end(), rest.begin(), rest.end());
        std::vector<float> expected = first->sound.quantised;
        for (int pass = 0; pass < 2; ++pass)
            expected.insert(expected.end(), third->sound.quantised.begin(),
                            third->sound.quantised.end());
        expected.insert(expected.end(), third->sound.quantised.begin(),
                        third->sound.quantised.begin() + 10);
        QVERIFY(played == expected);
        clip.SetLoop(false); // the running pass ends, then nothing
        const std::vector<float> end = ReadFloats(clip, 10000, 4096);
        // 10 of the pass's 600 samples were already read before the loop was switched off, which
        // leaves 590 of the 10000 asked for.
        QCOMPARE(end.size(), std::size_t(590));
    }

    void int16ForDevicesWithoutFloat() {
        auto m = std::make_shared<Measurement>();
        m->sound.signal = {0.0F, 1.0F, -1.0F, 0.5F, -0.25F, 1.5F, -2.0F};
        TClipSource clip;
        clip.Start(m, SoundSource::Signal, false, true);
        clip.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const QByteArray bytes = clip.read(1024);
        // Seven samples of two bytes each, although 1024 bytes were asked for.
        QCOMPARE(bytes.size(), 14);
        // 0.5 gives 16383.5, a tie that goes to the even 16384; -0.25 gives -8191.75 and so -8192.
        // 1.5 and -2 are limited first, which makes the lowest value -32767 and not -32768.
        std::int16_t samples[7];
        std::memcpy(samples, bytes.constData(), 14);
        // 32767 times the sample limited to [-1, 1], rounded half to even.
        const std::int16_t expected[7] = {0, 32767, -32767, 16384, -8192, 32767, -32767};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(samples[i], expected[i]);
    }
};

QTEST_GUILESS_MAIN(ClipSourceTest)
#include "clip_source_test.moc"
