// The measuring station's options of kvantolab-export: what they set, and the messages of
// refused ones.
#include "export/export_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

using Args = std::vector<std::string>;
using measure::DitherKind;
using measure::SoundSource;

struct StationCase {
    const char* name;
    Args args;
    std::function<bool(const ExportRequest&)> holds;
};

void PrintTo(const StationCase& c, std::ostream* os) {
    *os << c.name;
}

class StationOptions : public ::testing::TestWithParam<StationCase> {};

TEST_P(StationOptions, SetWhatTheySay) {
    const StationCase& c = GetParam();
    const ParsedArguments parsed = ParseExportArguments(c.args);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_TRUE(c.holds(parsed.request));
}

const Args kWav{"--wav", "ton.wav"};

Args WithWav(Args args) {
    args.insert(args.end(), kWav.begin(), kWav.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StationOptions,
    ::testing::Values(
        StationCase{"WavAloneWithDefaults", kWav,
                    [](const ExportRequest& r) {
                        return r.wavPath == "ton.wav" && r.wavSource == SoundSource::Quantised &&
                               r.wavBoostDb == 0 && r.dither == DitherKind::None &&
                               r.pngPath.empty() && r.snTablePath.empty() &&
                               r.spectrumPath.empty() && r.snPlotPath.empty() &&
                               r.spectrumPlotPath.empty();
                    }},
        StationCase{"SignalClip", WithWav({"--wav-source", "signal"}),
                    [](const ExportRequest& r) { return r.wavSource == SoundSource::Signal; }},
        StationCase{"ErrorClipBoosted", WithWav({"--wav-source=error", "--wav-boost", "40"}),
                    [](const ExportRequest& r) {
                        return r.wavSource == SoundSource::Error && r.wavBoostDb == 40;
                    }},
        StationCase{"BoostWithCommaDecimal", WithWav({"--wav-boost", "20,0"}),
                    [](const ExportRequest& r) { return r.wavBoostDb == 20; }},
        StationCase{"NoBoost", WithWav({"--wav-boost", "20", "--wav-boost", "0"}),
                    [](const ExportRequest& r) { return r.wavBoostDb == 0; }},
        StationCase{"RectangularDither", WithWav({"--dither", "rect"}),
                    [](const ExportRequest& r) { return r.dither == DitherKind::Rectangular; }},
        StationCase{"TriangularDither", WithWav({"--dither=tri"}),
                    [](const ExportRequest& r) { return r.dither == DitherKind::Triangular; }},
        StationCase{"NoDither", WithWav({"--dither", "tri", "--dither", "none"}),
                    [](const ExportRequest& r) { return r.dither == DitherKind::None; }},
        StationCase{
            "SnTableAlone",
            {"--sn-table", "sn.csv"},
            [](const ExportRequest& r) { return r.snTablePath == "sn.csv" && r.wavPath.empty(); }},
        StationCase{"SpectrumAlone",
                    {"--spectrum", "spektrum.csv"},
                    [](const ExportRequest& r) { return r.spectrumPath == "spektrum.csv"; }},
        StationCase{"PlotsAsPngAndSvg",
                    {"--sn-plot", "sn.png", "--spectrum-plot", "spektrum.svg"},
                    [](const ExportRequest& r) {
                        return r.snPlotPath == "sn.png" && r.spectrumPlotPath == "spektrum.svg";
                    }},
        StationCase{"EndingInCapitals",
                    {"--sn-plot", "SN.PNG", "--spectrum-plot=Bild.Svg"},
                    [](const ExportRequest& r) {
                        return r.snPlotPath == "SN.PNG" && r.spectrumPlotPath == "Bild.Svg";
                    }},
        StationCase{"WithTheDiagramsOptions",
                    {"--bits", "8", "--f", "0,997", "--unipolar", "--sn-table", "-x.csv"},
                    [](const ExportRequest& r) {
                        return r.model.Nbit == 8 && r.model.Freq == 997 && !r.model.Bipolar &&
                               r.snTablePath == "-x.csv";
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Args args;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedStationOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStationOptions, GiveTheirMessage) {
    const RefusedCase& c = GetParam();
    const ParsedArguments parsed = ParseExportArguments(c.args);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedStationOptions,
    ::testing::Values(
        RefusedCase{"UnknownSource", WithWav({"--wav-source", "noise"}),
                    "Ihre Eingabe   noise   ist keine zulässige Quelle der WAV-Datei!\n"
                    "Zulässig: signal, quantised, error"},
        RefusedCase{"SourceInCapitals", WithWav({"--wav-source", "Signal"}),
                    "Ihre Eingabe   Signal   ist keine zulässige Quelle der WAV-Datei!\n"
                    "Zulässig: signal, quantised, error"},
        RefusedCase{"BoostNotOffered", WithWav({"--wav-boost", "30"}),
                    "Ihre Eingabe   30   ist keine zulässige Anhebung (dB)!\n"
                    "Zulässig: 0, 20, 40"},
        RefusedCase{"BoostNotANumber", WithWav({"--wav-boost", "viel"}),
                    "Ihre Eingabe   viel   ist keine zulässige Anhebung (dB)!\n"
                    "Zulässig: 0, 20, 40"},
        RefusedCase{"UnknownDither", WithWav({"--dither", "gauss"}),
                    "Ihre Eingabe   gauss   ist keine zulässige Art von Dither!\n"
                    "Zulässig: none, rect, tri"},
        RefusedCase{"PlotWithoutPictureEnding",
                    {"--sn-plot", "sn.jpg"},
                    "Die Datei sn.jpg hat weder die Endung .png noch .svg: das Bild wird als PNG "
                    "oder SVG geschrieben."},
        RefusedCase{"SpectrumPlotWithoutEnding",
                    {"--spectrum-plot", "spektrum"},
                    "Die Datei spektrum hat weder die Endung .png noch .svg: das Bild wird als "
                    "PNG oder SVG geschrieben."},
        RefusedCase{"WavNeedsAFile", {"--wav"}, "Die Option --wav verlangt einen Wert."},
        RefusedCase{"SettingsAreNoOutput",
                    {"--dither", "tri", "--wav-source", "error"},
                    "Keine Ausgabe gewählt: bitte --png, --svg oder --csv angeben.\n"
                    "Alle Optionen zeigt:  kvantolab-export --help"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvantolab
