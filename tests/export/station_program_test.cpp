// kvantolab-export writing the Messplatz's files as a user runs it: the tables, the pictures and
// the WAV file read back; the sound is exactly what the Messplatz plays.
#include "measure/station.h"
#include "model/converter.h"
#include "tests/export/svg_elements.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace kvantolab {
namespace {

// Each test gets a fixture of its own, and with it an empty temporary directory that disappears
// afterwards. Files pile up over several Export calls within one test, while out and err hold the
// text of the latest run only.
class StationProgramTest : public ::testing::Test {
protected:
    // Runs the program to its end and returns its exit code, or -1 if it crashed, so that a crash
    // cannot pass for a refusal. Relative file names in args land in the temporary directory
    // because that is the working directory.
    int Export(const QStringList& args) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(KVANTOLAB_EXPORT_PATH), args);
        // EXPECT, not ASSERT: the fatal macros return without a value and do not compile in a
        // function that returns one. Read has the same reason.
        EXPECT_TRUE(process.waitForFinished(60000));
        out = process.readAllStandardOutput().toStdString();
        err = process.readAllStandardError().toStdString();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // A file that cannot be opened fails the test and yields an empty array, so the caller's later
    // checks still run.
    QByteArray Read(const char* name) const {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }
    // Sorted by name, so an expected list must be in alphabetical order too.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
    std::string out;
    std::string err;
};

// Little-endian: the loop starts at the highest byte, at + 3, and shifts it up. The bytes 80 BB 00
// 00 give 0, 0, 187 and then 187 * 256 + 128 = 48000. The cast to an unsigned byte keeps values
// from 0x80 up from being sign-extended over the higher bits. The caller must ensure that at + 3
// lies inside the data.
std::uint32_t U32(const QByteArray& data, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(data[at + i]);
    return value;
}

std::uint16_t U16(const QByteArray& data, int at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) |
                                      static_cast<std::uint8_t>(data[at + 1]) << 8);
}

// The default parameters with 8 bits and 1 kHz, as the options below set them.
TSignalModel EightBitsAtOneKilohertz() {
    TSignalModel model;
    SetModelDefaults(model);
    // The model counts in Hz, the option --f in kHz: "1" there is 1000 here.
    model.Freq = 1000;
    ApplyBitCount(model, 8);
    return model;
}

TEST_F(StationProgramTest, EveryStationOutputInOneRun) {
    ASSERT_EQ(Export({"--bits",
                      "8",
                      "--f",
                      "1",
                      "--scale",
                      "1",
                      "--wav",
                      "fehler.wav",
                      "--wav-source",
                      "error",
                      "--wav-boost",
                      "20",
                      "--sn-table",
                      "sn.csv",
                      "--spectrum",
                      "spektrum.csv",
                      "--sn-plot",
                      "sn.png",
                      "--spectrum-plot",
                      "spektrum.svg"}),
              0)
        << err;
    // A successful run leaves the error stream empty.
    EXPECT_TRUE(err.empty()) << err;
    EXPECT_EQ(Files(),
              (QStringList{"fehler.wav", "sn.csv", "sn.png", "spektrum.csv", "spektrum.svg"}));

    const QList<QByteArray> sn = Read("sn.csv").split('\n');
    // The header is followed by the bit counts 2 to 24, so line i belongs to N = i + 1 and its
    // second column is 2^N: 4 for N = 2, 16777216 for N = 24.
    ASSERT_EQ(sn.size(), 25); // 24 lines and the empty text after the last line end
    EXPECT_TRUE(sn[0].startsWith("N,n,dU / V,Uq eff / V,"));
    EXPECT_TRUE(sn[1].startsWith("2,4,"));
    EXPECT_TRUE(sn[23].startsWith("24,16777216,"));
    const QList<QByteArray> spectrum = Read("spektrum.csv").split('\n');
    // One header, 5001 rows and the empty text after the last line end. The last row, index 5001,
    // stands at 5000 Hz, half of the 10 kHz sampling rate.
    ASSERT_EQ(spectrum.size(), 5003);
    EXPECT_EQ(spectrum[0], "f / Hz,quantisiert / dB,Quantisierungsfehler / dB");
    EXPECT_TRUE(spectrum[5001].startsWith("5000,"));

    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("sn.png"))).size(), QSize(640, 480));
    const test::SvgDocument svg = test::ReadSvg(Read("spektrum.svg").toStdString());
    ASSERT_TRUE(svg.wellFormed) << svg.error;
    ASSERT_FALSE(svg.Named("svg").empty());
    EXPECT_EQ(svg.Named("svg")[0].Attribute("width"), "760");
    EXPECT_EQ(svg.Named("svg")[0].Attribute("height"), "480");

    // RIFF/WAVE, one channel of 32-bit float at 48 kHz; the samples those of the error's clip.
    const QByteArray wav = Read("fehler.wav");
    // Makes the reads at fixed offsets below valid; the furthest touches byte 35.
    ASSERT_GE(wav.size(), 58);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF length leaves out the tag and the length field itself, 4 bytes each.
    EXPECT_EQ(U32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U16(wav, 20), 3);          // IEEE float
    EXPECT_EQ(U16(wav, 22), 1);          // mono
    EXPECT_EQ(U32(wav, 24), 48000u);     // samples per second
    EXPECT_EQ(U32(wav, 28), 48000u * 4); // bytes per second
    EXPECT_EQ(U16(wav, 32), 4);          // bytes per frame
    EXPECT_EQ(U16(wav, 34), 32);         // bits per sample
    // Searched for instead of read at a fixed offset, since other chunks may stand between "fmt "
    // and "data". A missing chunk gives -1, which the next check stops.
    const int data = wav.indexOf("data");
    ASSERT_GT(data, 0);
    // The length follows the four letters of the tag, and the samples follow the length, hence
    // data + 4 and data + 8. Here 72005 samples of 4 bytes make 288020 bytes.
    const std::uint32_t bytes = U32(wav, data + 4);
    ASSERT_EQ(static_cast<qsizetype>(data + 8 + bytes), wav.size());
    // 1.5 s: samples 0 ... 15000 at 10 kHz are 15001 samples, 4.8 times as many at 48 kHz.
    EXPECT_EQ(bytes / 4, 72005u);

    // The same clip computed in this process with the settings of the run above: no dither, as no
    // --dither was given, and a boost of 20 dB.
    measure::MeasurementStation station;
    const measure::Measurement& m = station.Update(
        EightBitsAtOneKilohertz(), measure::StationSettings{measure::DitherKind::None, 20});
    // Must come before the memcmp, which would otherwise read past the end of a shorter clip. The
    // comparison is bit for bit, without any tolerance.
    ASSERT_EQ(m.sound.error.size(), bytes / 4);
    EXPECT_EQ(std::memcmp(wav.constData() + data + 8, m.sound.error.data(), bytes), 0);
    // Shows that the boost took effect, so the equality above covers an amplified clip.
    EXPECT_GT(m.sound.appliedBoostDb, 0);
}

// The runs share one directory, so each writes under names of its own to keep the earlier files
// for comparison. Apart from these names only --dither differs between the first two.
TEST_F(StationProgramTest, DitherReachesTheTableAndTheSound) {
    ASSERT_EQ(Export({"--bits", "4", "--f", "1", "--wav", "ohne.wav", "--sn-table", "ohne.csv"}), 0)
        << err;
    ASSERT_EQ(Export({"--bits", "4", "--f", "1", "--dither", "tri", "--wav", "mit.wav",
                      "--sn-table", "mit.csv"}),
              0)
        << err;
    EXPECT_NE(Read("ohne.wav"), Read("mit.wav"));
    EXPECT_NE(Read("ohne.csv"), Read("mit.csv"));
    // The same settings give the same file: the dither has a fixed seed.
    ASSERT_EQ(Export({"--bits", "4", "--f", "1", "--dither", "tri", "--wav", "noch.wav"}), 0);
    EXPECT_EQ(Read("mit.wav"), Read("noch.wav"));
}

TEST_F(StationProgramTest, HelpNamesTheOptionsAndTheWavFormat) {
    ASSERT_EQ(Export({"--help"}), 0);
    // The blanks around the name matter: without the trailing one, "--wav" would also be found
    // inside "--wav-source".
    for (const char* option : {"--wav", "--wav-source", "--wav-boost", "--dither", "--sn-table",
                               "--spectrum", "--sn-plot", "--spectrum-plot"})
        EXPECT_NE(out.find(std::string("  ") + option + " "), std::string::npos) << option;
    EXPECT_NE(out.find("48000 Hz, 32-Bit-Gleitkomma (IEEE float"), std::string::npos);
    EXPECT_NE(out.find("signal (das Signal)"), std::string::npos);
    EXPECT_NE(out.find("0, 20, 40 (Vorgabe 0)"), std::string::npos);
}

// The table's name is acceptable and only the picture's is not. No table may appear either, so the
// endings have to be checked before the first file is written.
TEST_F(StationProgramTest, RefusedPlotEndingWritesNothing) {
    EXPECT_EQ(Export({"--sn-table", "sn.csv", "--sn-plot", "sn.jpg"}), 2);
    EXPECT_EQ(err, "Die Datei sn.jpg hat weder die Endung .png noch .svg: das Bild wird als PNG "
                   "oder SVG geschrieben.\n");
    EXPECT_TRUE(Files().isEmpty());
}

} // namespace
} // namespace kvantolab
