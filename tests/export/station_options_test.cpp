// The measuring station's options of kvantolab-export: what they set, and the messages of
// refused ones.
#include "option_cases.h"

#include <string>
#include <utility>

namespace kvantolab {
namespace {

using measure::DitherKind;
using measure::SoundSource;

// Command lines are parsed inside the test process, without starting the program. An accepted row
// carries a predicate over the resulting request, a refused row the complete message. Rows that
// test only a setting get a WAV output appended by WithWav, because settings without an output are
// themselves refused.
class StationOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(StationOptions, SetWhatTheySay) {
    // A refused command line fails with the parser's message before the predicate is asked.
    ExpectSets(GetParam());
}

// The shortest command line that names an output; it is both a row of its own and the tail of
// others.
const Args kWav{"--wav", "ton.wav"};

// The output goes last: `--dither rect` becomes `--dither rect --wav ton.wav`, so settings are
// also shown to work ahead of the output they belong to.
Args WithWav(Args args) {
    return Followed(std::move(args), kWav);
}

// Both spellings, `--option value` and `--option=value`, occur. NoBoost and NoDither first set
// another value, since 0 and none are the defaults and alone would prove nothing; they also show
// that the last of repeated options wins. Row names become test names, so they must be unique in
// the table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StationOptions,
    ::testing::Values(
        GoodCase{"WavAloneWithDefaults", kWav,
                 [](const ExportRequest& r) {
                     // The source defaults to the quantised signal, without boost or dither, and
                     // no other output is switched on by --wav.
                     return r.wavPath == "ton.wav" && r.wavSource == SoundSource::Quantised &&
                            r.wavBoostDb == 0 && r.dither == DitherKind::None &&
                            r.pngPath.empty() && r.snTablePath.empty() && r.spectrumPath.empty() &&
                            r.snPlotPath.empty() && r.spectrumPlotPath.empty();
                 }},
        GoodCase{"SignalClip", WithWav({"--wav-source", "signal"}),
                 [](const ExportRequest& r) { return r.wavSource == SoundSource::Signal; }},
        GoodCase{"ErrorClipBoosted", WithWav({"--wav-source=error", "--wav-boost", "40"}),
                 [](const ExportRequest& r) {
                     return r.wavSource == SoundSource::Error && r.wavBoostDb == 40;
                 }},
        GoodCase{"BoostWithCommaDecimal", WithWav({"--wav-boost", "20,0"}),
                 [](const ExportRequest& r) { return r.wavBoostDb == 20; }},
        GoodCase{"NoBoost", WithWav({"--wav-boost", "20", "--wav-boost", "0"}),
                 [](const ExportRequest& r) { return r.wavBoostDb == 0; }},
        GoodCase{"RectangularDither", WithWav({"--dither", "rect"}),
                 [](const ExportRequest& r) { return r.dither == DitherKind::Rectangular; }},
        GoodCase{"TriangularDither", WithWav({"--dither=tri"}),
                 [](const ExportRequest& r) { return r.dither == DitherKind::Triangular; }},
        GoodCase{"NoDither", WithWav({"--dither", "tri", "--dither", "none"}),
                 [](const ExportRequest& r) { return r.dither == DitherKind::None; }},
        GoodCase{
            "SnTableAlone",
            {"--sn-table", "sn.csv"},
            [](const ExportRequest& r) { return r.snTablePath == "sn.csv" && r.wavPath.empty(); }},
        GoodCase{"SpectrumAlone",
                 {"--spectrum", "spektrum.csv"},
                 [](const ExportRequest& r) { return r.spectrumPath == "spektrum.csv"; }},
        GoodCase{"PlotsAsPngAndSvg",
                 {"--sn-plot", "sn.png", "--spectrum-plot", "spektrum.svg"},
                 [](const ExportRequest& r) {
                     // The ending alone chooses between PNG and SVG, so either plot option takes
                     // both.
                     return r.snPlotPath == "sn.png" && r.spectrumPlotPath == "spektrum.svg";
                 }},
        GoodCase{"EndingInCapitals",
                 {"--sn-plot", "SN.PNG", "--spectrum-plot=Bild.Svg"},
                 [](const ExportRequest& r) {
                     // Endings are recognised in any case, but the path keeps its spelling, which
                     // matters where file names are case-sensitive.
                     return r.snPlotPath == "SN.PNG" && r.spectrumPlotPath == "Bild.Svg";
                 }},
        GoodCase{"WithTheDiagramsOptions",
                 {"--bits", "8", "--f", "0,997", "--unipolar", "--sn-table", "-x.csv"},
                 [](const ExportRequest& r) {
                     // 0,997 kHz has to arrive as exactly 997 Hz, as the comparison allows no
                     // rounding residue. A value with a leading dash, -x.csv, is taken as the file
                     // name and not as an option.
                     return r.model.Nbit == 8 && r.model.Freq == 997 && !r.model.Bipolar &&
                            r.snTablePath == "-x.csv";
                 }}),
    CaseName{});

class RefusedStationOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStationOptions, GiveTheirMessage) {
    // The whole text counts, line breaks included, so rewording a message means changing its row
    // too.
    ExpectRefused(GetParam());
}

// Unlike file endings, setting values are matched by case: Signal is refused where signal is
// accepted. A number outside the list, 30, and a word, viel, get the same message. The plot rows
// need no WithWav, because their own option names the output. In the last row both values are
// valid, and the refusal comes only from the absent output.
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
    CaseName{});

} // namespace
} // namespace kvantolab
