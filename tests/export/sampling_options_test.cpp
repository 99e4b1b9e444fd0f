// The options of kvantolab-export for the tab "Abtastung": what they set, and the messages of
// refused ones (the field's three messages with its bounds 0.1 ... 20 kHz, the lists' items).
#include "option_cases.h"

#include "model/entry_check.h"

#include <string>
#include <utility>

namespace kvantolab {
namespace {

using measure::SamplingSource;

// Feeds lists of command-line options to the export program's option handling and checks the
// outcome. An accepted list is judged by a predicate on the resulting ExportRequest, a refused one
// by its complete German message. Most lists pass through WithTable, which adds an output file,
// because settings without an output are themselves refused. Some predicates read the request's
// raw fields; others go through SamplingSettingsOf, which fills in what the options left open,
// such as the signal's own frequency.
class SamplingOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(SamplingOptions, SetWhatTheySay) {
    ExpectSets(GetParam());
}

// The output that accompanies cases testing a mere setting. Without it such a list would end in
// the message of SettingsAreNoOutput instead of showing the setting's effect.
const Args kTable{"--sampling-table", "abt.csv"};

// Takes the list by value so that a braced list can be moved on into Followed without a further
// copy.
Args WithTable(Args args) {
    return Followed(std::move(args), kTable);
}

// The list items by their place: 1, 2, 4, 5, 8, 10, 11.025, 16, 20, 22.05, 32, 44.1, 48 kHz and
// 0.5, 1, 2, ... 10 ms.
constexpr int kRate10 = 5;
// Places count from 0: 1, 2, 4, 5, 8, 10 take 0 to 5, so 11.025 is 6. An item inserted into the
// list shifts the constants after it. In the list of time ranges 0.5 ms has place 0, so from 1 ms
// on the place equals the milliseconds.
constexpr int kRate11025 = 6;
constexpr int kRate2205 = 9;
constexpr int kRate441 = 11;
constexpr int kRate48 = 12;
constexpr int kRate1 = 0;

// A predicate yields a single bool, so a failure tells the case and not the field that differs.
// The lists mix both spellings, "--fabt 1" and "--fabt=44.100". Where an option is repeated the
// last value counts: 0.1 and then 20 gives 20000 Hz, and rate 1 followed by 48 gives place 12.
INSTANTIATE_TEST_SUITE_P(
    Table, SamplingOptions,
    ::testing::Values(
        GoodCase{"TableAloneWithDefaults", kTable,
                 [](const ExportRequest& r) {
                     // The settings as resolved from the request, with the defaults filled in:
                     // rate place 5 is 10 kHz and time range place 1 is 1 ms.
                     const measure::SamplingSettings s = SamplingSettingsOf(r);
                     // samplingFreqHz has to stay unset here while the resolved freqHz equals the
                     // model's. A value stored at parse time could not follow the signal's
                     // frequency later. The empty paths show that the table alone is enough for
                     // AsksForSamplingOutput.
                     return r.samplingTablePath == "abt.csv" && !r.samplingFreqHz &&
                            s.freqHz == r.model.Freq && s.rateItem == kRate10 &&
                            s.timeRangeItem == 1 && !s.antiAlias && !s.quantised &&
                            r.samplingSource == SamplingSource::Sampled && r.pngPath.empty() &&
                            r.codesPath.empty() && r.samplingWavPath.empty() &&
                            AsksForSamplingOutput(r);
                 }},
        GoodCase{"FFollowsTheSignalsF", WithTable({"--f", "2,5"}),
                 [](const ExportRequest& r) {
                     // 2,5 is read as 2.5 kHz and stored as 2500 Hz. With no --sampling-f the
                     // sampling takes over the same figure.
                     return r.model.Freq == 2500 && SamplingSettingsOf(r).freqHz == 2500;
                 }},
        GoodCase{"OwnFWithComma", WithTable({"--f", "2", "--sampling-f", "7,5"}),
                 [](const ExportRequest& r) {
                     // An own frequency overrides only the sampling: the signal stays at 2000 Hz
                     // while the sampling uses 7500 Hz.
                     return r.model.Freq == 2000 && SamplingSettingsOf(r).freqHz == 7500;
                 }},
        GoodCase{"FAtItsBounds", WithTable({"--sampling-f", "0.1", "--sampling-f=20"}),
                 [](const ExportRequest& r) { return SamplingSettingsOf(r).freqHz == 20000; }},
        GoodCase{"LowestF", WithTable({"--sampling-f", "0.1"}),
                 [](const ExportRequest& r) {
                     // One tenth has no exact binary form and the comparison is exact, so the
                     // expected value is formed by the same multiplication by 1000 rather than
                     // written as 100.
                     return SamplingSettingsOf(r).freqHz == kOneTenth * 1000;
                 }},
        GoodCase{"EveryRateOfTheList", WithTable({"--fabt", "11.025"}),
                 [](const ExportRequest& r) { return r.samplingRateItem == kRate11025; }},
        GoodCase{"RateWithComma", WithTable({"--fabt", "22,05"}),
                 [](const ExportRequest& r) { return r.samplingRateItem == kRate2205; }},
        GoodCase{"RateWithTrailingZeros", WithTable({"--fabt=44.100"}),
                 [](const ExportRequest& r) { return r.samplingRateItem == kRate441; }},
        GoodCase{"LowestAndHighestRate", WithTable({"--fabt", "1", "--fabt", "48"}),
                 [](const ExportRequest& r) { return r.samplingRateItem == kRate48; }},
        GoodCase{"LowestRate", WithTable({"--fabt", "1"}),
                 [](const ExportRequest& r) { return r.samplingRateItem == kRate1; }},
        GoodCase{"TimeRanges", WithTable({"--sampling-tmax", "0.5"}),
                 [](const ExportRequest& r) { return r.samplingTimeRangeItem == 0; }},
        GoodCase{"LongestTimeRange", WithTable({"--sampling-tmax", "10"}),
                 [](const ExportRequest& r) { return r.samplingTimeRangeItem == 10; }},
        GoodCase{"BothSwitches", WithTable({"--antialias", "--sampling-quantised"}),
                 [](const ExportRequest& r) {
                     // Both flags are false by default, as TableAloneWithDefaults checks, so true
                     // can only come from the switches.
                     const measure::SamplingSettings s = SamplingSettingsOf(r);
                     return s.antiAlias && s.quantised;
                 }},
        GoodCase{"EveryOutput",
                 {"--sampling-plot", "a.png", "--sampling-spectrum-plot", "s.SVG", "--sampling-wav",
                  "a.wav", "--codes", "c.csv"},
                 [](const ExportRequest& r) {
                     // This list has no --sampling-table, so the request counts as asking for
                     // sampling output through the other files. The ending .SVG is accepted in
                     // capitals and the path is kept as typed.
                     return r.samplingPlotPath == "a.png" &&
                            r.samplingSpectrumPlotPath == "s.SVG" && r.samplingWavPath == "a.wav" &&
                            r.codesPath == "c.csv" && r.samplingTablePath.empty() &&
                            AsksForSamplingOutput(r);
                 }},
        GoodCase{
            "SignalSource",
            {"--sampling-wav", "a.wav", "--sampling-source", "signal"},
            [](const ExportRequest& r) { return r.samplingSource == SamplingSource::Original; }},
        GoodCase{
            "SampledSource",
            {"--sampling-wav", "a.wav", "--sampling-source=signal", "--sampling-source", "sampled"},
            [](const ExportRequest& r) { return r.samplingSource == SamplingSource::Sampled; }},
        GoodCase{"CodesWithTheConvertersOptions",
                 {"--bits", "3", "--unipolar", "--codes", "c.csv"},
                 [](const ExportRequest& r) {
                     // --bits and --unipolar act on the model itself, and --codes needs no
                     // sampling option beside it.
                     return r.model.Nbit == 3 && !r.model.Bipolar && r.codesPath == "c.csv";
                 }}),
    CaseName{});

// A fixture of its own, since a parameterised fixture is tied to one parameter type and refused
// cases carry a message instead of a predicate.
class RefusedSamplingOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSamplingOptions, GiveTheirMessage) {
    ExpectRefused(GetParam());
}

// Second line of the out-of-range message. The line break and the indentation belong to the
// expected text, so they must not be tidied. The bounds appear with three decimals however the
// value was typed.
const char* const kFBounds = "\n                        0.100 <= Zahl <= 20.000";

// Numbers fail in three ways: 20.001 and 0,09 lie just outside the bounds, 7kHz holds characters
// that are not allowed, and 1e5000 is well formed but exceeds even an 80-bit long double (about
// 1.19e4932). The echo of 0,09 shows a point. List values must match an item: 11.02 is not rounded
// to 11.025. The last case leaves out WithTable on purpose, because three valid settings without
// an output are what it tests.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSamplingOptions,
    ::testing::Values(
        RefusedCase{"FAboveItsBound", WithTable({"--sampling-f", "20.001"}),
                    std::string("Ihre Eingabe   20.001   liegt ausserhalb des zulässigen "
                                "Wertebereiches!") +
                        kFBounds},
        RefusedCase{"FBelowItsBound", WithTable({"--sampling-f", "0,09"}),
                    std::string("Ihre Eingabe   0.09   liegt ausserhalb des zulässigen "
                                "Wertebereiches!") +
                        kFBounds},
        RefusedCase{"FWithAUnit", WithTable({"--sampling-f", "7kHz"}),
                    "Ihre Eingabe   7kHz\nenthält unzulässige Zeichen!"},
        RefusedCase{"FBeyondTheReals", WithTable({"--sampling-f", "1e5000"}),
                    "Ihre Eingabe   1e5000\nist keine zulässige Zahl!"},
        RefusedCase{"RateNotInTheList", WithTable({"--fabt", "12"}),
                    "Ihre Eingabe   12   ist kein Eintrag der Liste f_abt (kHz)!\n"
                    "Zulässig: 1, 2, 4, 5, 8, 10, 11.025, 16, 20, 22.05, 32, 44.1, 48"},
        RefusedCase{"RateNearAnItem", WithTable({"--fabt", "11.02"}),
                    "Ihre Eingabe   11.02   ist kein Eintrag der Liste f_abt (kHz)!\n"
                    "Zulässig: 1, 2, 4, 5, 8, 10, 11.025, 16, 20, 22.05, 32, 44.1, 48"},
        RefusedCase{"TimeRangeNotInTheList", WithTable({"--sampling-tmax", "0.7"}),
                    "Ihre Eingabe   0.7   ist kein Eintrag der Liste t max (ms)!\n"
                    "Zulässig: 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        RefusedCase{"UnknownSource",
                    {"--sampling-wav", "a.wav", "--sampling-source", "error"},
                    "Ihre Eingabe   error   ist keine zulässige Quelle der WAV-Datei der "
                    "Abtastung!\nZulässig: signal, sampled"},
        RefusedCase{"PlotWithoutPictureEnding",
                    {"--sampling-plot", "abt.bmp"},
                    "Die Datei abt.bmp hat weder die Endung .png noch .svg: das Bild wird als PNG "
                    "oder SVG geschrieben."},
        RefusedCase{"SpectrumPlotWithoutEnding",
                    {"--sampling-spectrum-plot", "spektrum"},
                    "Die Datei spektrum hat weder die Endung .png noch .svg: das Bild wird als "
                    "PNG oder SVG geschrieben."},
        RefusedCase{"CodesNeedAFile", {"--codes"}, "Die Option --codes verlangt einen Wert."},
        RefusedCase{"SettingsAreNoOutput",
                    {"--sampling-f", "7", "--fabt", "8", "--antialias"},
                    "Keine Ausgabe gewählt: bitte --png, --svg oder --csv angeben.\n"
                    "Alle Optionen zeigt:  kvantolab-export --help"}),
    CaseName{});

} // namespace
} // namespace kvantolab
