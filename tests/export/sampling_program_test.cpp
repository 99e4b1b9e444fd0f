// kvantolab-export writing the files of the tab "Abtastung" as a user runs it: the table of
// figures, the code words, the two pictures and the WAV file read back; a refused value exits
// with status 2 and leaves no file.
#include "measure/sampling.h"
#include "model/converter.h"
#include "tests/export/svg_elements.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace kvantolab {
namespace {

// One or more runs of the program in a folder of their own.
class ExportRun {
public:
    int Export(const QStringList& args) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(KVANTOLAB_EXPORT_PATH), args);
        EXPECT_TRUE(process.waitForFinished(60000));
        err = process.readAllStandardError().toStdString();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QByteArray Read(const char* name) const {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
    std::string err;
};

class SamplingProgramTest : public ::testing::Test, protected ExportRun {};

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

// The samples of a RIFF/WAVE file of one channel of 32-bit float at 48 kHz, checked on the way.
std::vector<float> WavSamples(const QByteArray& wav) {
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(U32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U16(wav, 20), 3);      // IEEE float
    EXPECT_EQ(U16(wav, 22), 1);      // mono
    EXPECT_EQ(U32(wav, 24), 48000u); // samples per second
    EXPECT_EQ(U16(wav, 34), 32);     // bits per sample
    const int data = wav.indexOf("data");
    if (data <= 0)
        return {};
    const std::uint32_t bytes = U32(wav, data + 4);
    EXPECT_EQ(static_cast<qsizetype>(data + 8 + bytes), wav.size());
    std::vector<float> samples(bytes / 4);
    std::memcpy(samples.data(), wav.constData() + data + 8, samples.size() * 4);
    return samples;
}

// The program's default parameters with 4 bits: the window's model as the options set it.
measure::SamplingResult Expected(Real freqHz, int rateItem, bool filter) {
    TSignalModel model;
    SetModelDefaults(model);
    ApplyBitCount(model, 4);
    measure::SamplingSettings settings;
    settings.freqHz = freqHz;
    settings.rateItem = rateItem;
    settings.antiAlias = filter;
    return measure::ComputeSampling(model, settings);
}

TEST_F(SamplingProgramTest, EveryOutputInOneRun) {
    ASSERT_EQ(
        Export({"--bits", "4", "--sampling-f", "7", "--fabt", "10", "--scale", "1",
                "--sampling-table", "abt.csv", "--codes", "codes.csv", "--sampling-plot", "abt.png",
                "--sampling-spectrum-plot", "spektrum.svg", "--sampling-wav", "abt.wav"}),
        0)
        << err;
    EXPECT_TRUE(err.empty()) << err;
    EXPECT_EQ(Files(), (QStringList{"abt.csv", "abt.png", "abt.wav", "codes.csv", "spektrum.svg"}));

    // 7 kHz at 10 kHz: k = 1, f_a = 3 kHz, the theorem violated, 10 kHz 4 bit = 40 kbit/s and
    // 40 000 bit/s 60 s / 8 = 300 000 bytes a minute.
    const QList<QByteArray> table = Read("abt.csv").split('\n');
    ASSERT_EQ(table.size(), 3); // two lines and the empty text after the last line end
    EXPECT_EQ(table[0], "f / kHz,f_abt / kHz,k,f_a / kHz,Abtasttheorem f_abt > 2·f,"
                        "Datenrate / (kbit/s),Datenmenge je Minute / kB");
    EXPECT_EQ(table[1], "7.00000000000000000000e+00,1.00000000000000000000e+01,1,"
                        "3.00000000000000000000e+00,verletzt,4.00000000000000000000e+01,"
                        "3.00000000000000000000e+02");

    // The window's 5 ms at T_abt = 100 us: samples 0 ... 50. At t = 0 the default sine is 0 V,
    // the step 0 of the 4-bit bipolar converter (q_min = -7): the word 0111.
    const QList<QByteArray> codes = Read("codes.csv").split('\n');
    ASSERT_EQ(codes.size(), 53);
    EXPECT_EQ(codes[0], "i,t / ms,U1 / V,q,Codewort,U3 / V");
    EXPECT_TRUE(codes[1].startsWith("0,0.00000000000000000000e+00,")) << codes[1].data();
    EXPECT_EQ(codes[1].split(',')[4], "0111");
    EXPECT_TRUE(codes[51].startsWith("50,")) << codes[51].data();
    for (int line = 1; line <= 51; ++line)
        EXPECT_EQ(codes[line].split(',')[4].size(), 4) << line;

    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("abt.png"))).size(), QSize(760, 380));
    const test::SvgDocument svg = test::ReadSvg(Read("spektrum.svg").toStdString());
    ASSERT_TRUE(svg.wellFormed) << svg.error;
    ASSERT_FALSE(svg.Named("svg").empty());
    EXPECT_EQ(svg.Named("svg")[0].Attribute("width"), "760");
    EXPECT_EQ(svg.Named("svg")[0].Attribute("height"), "200");

    // The sampled clip by default: 1.5 s at 48 kHz, what the tab plays.
    const std::vector<float> wav = WavSamples(Read("abt.wav"));
    ASSERT_EQ(wav.size(), 72000u);
    const measure::SamplingResult expected = Expected(7000, 5, false);
    EXPECT_EQ(std::memcmp(wav.data(), expected.sampled.data(), wav.size() * 4), 0);
}

TEST_F(SamplingProgramTest, EitherClipAndThePicturesByTheirEnding) {
    ASSERT_EQ(Export({"--bits", "4", "--sampling-f", "13", "--fabt", "8", "--antialias", "--scale",
                      "2", "--sampling-wav", "signal.wav", "--sampling-source", "signal",
                      "--sampling-plot", "abt.svg", "--sampling-spectrum-plot", "spektrum.png"}),
              0)
        << err;
    EXPECT_EQ(Files(), (QStringList{"abt.svg", "signal.wav", "spektrum.png"}));
    const std::vector<float> wav = WavSamples(Read("signal.wav"));
    const measure::SamplingResult expected = Expected(13000, 4, true);
    ASSERT_EQ(wav.size(), expected.original.size());
    EXPECT_EQ(std::memcmp(wav.data(), expected.original.data(), wav.size() * 4), 0);
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("spektrum.png"))).size(), QSize(1520, 400));
    const test::SvgDocument svg = test::ReadSvg(Read("abt.svg").toStdString());
    ASSERT_TRUE(svg.wellFormed) << svg.error;
    ASSERT_FALSE(svg.Named("svg").empty());
    EXPECT_EQ(svg.Named("svg")[0].Attribute("width"), "760");
    EXPECT_EQ(svg.Named("svg")[0].Attribute("height"), "380");

    // With the filter and 13 kHz >= 4 kHz the sampled clip is silent: below -90 dBFS.
    ASSERT_EQ(Export({"--bits", "4", "--sampling-f", "13", "--fabt", "8", "--antialias",
                      "--sampling-wav", "abgetastet.wav"}),
              0)
        << err;
    for (const float value : WavSamples(Read("abgetastet.wav")))
        ASSERT_LT(std::fabs(value), std::pow(10.0F, -90.0F / 20));
}

struct RefusedRun {
    const char* name;
    QStringList args;
    const char* message;
};

void PrintTo(const RefusedRun& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSamplingRun : public ::testing::TestWithParam<RefusedRun>, protected ExportRun {};

// Every output asked for besides the refused value: none of them is written.
const QStringList kEveryOutput{
    "--png",   "bild.png",  "--csv",           "werte.csv", "--sampling-table", "abt.csv",
    "--codes", "codes.csv", "--sampling-plot", "abt.png",   "--sampling-wav",   "abt.wav"};

TEST_P(RefusedSamplingRun, ExitsWithTwoAndWritesNothing) {
    const RefusedRun& c = GetParam();
    EXPECT_EQ(Export(kEveryOutput + c.args), 2);
    EXPECT_EQ(err, std::string(c.message) + "\n");
    EXPECT_TRUE(Files().isEmpty()) << Files().join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSamplingRun,
    ::testing::Values(
        RefusedRun{"FAboveTwenty",
                   {"--sampling-f", "25"},
                   "Ihre Eingabe   25   liegt ausserhalb des zulässigen Wertebereiches!\n"
                   "                        0.100 <= Zahl <= 20.000"},
        RefusedRun{"FNotANumber",
                   {"--sampling-f", "sieben"},
                   "Ihre Eingabe   sieben\nenthält unzulässige Zeichen!"},
        RefusedRun{"RateNotInTheList",
                   {"--fabt", "12"},
                   "Ihre Eingabe   12   ist kein Eintrag der Liste f_abt (kHz)!\n"
                   "Zulässig: 1, 2, 4, 5, 8, 10, 11.025, 16, 20, 22.05, 32, 44.1, 48"},
        RefusedRun{"TimeRangeNotInTheList",
                   {"--sampling-tmax", "20"},
                   "Ihre Eingabe   20   ist kein Eintrag der Liste t max (ms)!\n"
                   "Zulässig: 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        RefusedRun{"UnknownSource",
                   {"--sampling-source", "quantised"},
                   "Ihre Eingabe   quantised   ist keine zulässige Quelle der WAV-Datei der "
                   "Abtastung!\nZulässig: signal, sampled"},
        RefusedRun{"SpectrumPlotAsJpeg",
                   {"--sampling-spectrum-plot", "spektrum.jpg"},
                   "Die Datei spektrum.jpg hat weder die Endung .png noch .svg: das Bild wird als "
                   "PNG oder SVG geschrieben."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvantolab
