// The options of kvantolab-export: what they set, and the messages of refused ones.
#include "option_cases.h"

#include <string>
#include <utility>

namespace kvantolab {
namespace {

// Each GoodCase joins a command line with a predicate on the resulting ExportRequest. The
// predicates combine many conditions with &&, so a failing case does not tell by itself which
// condition was false.
class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptions, SetWhatTheySay) {
    ExpectSets(GetParam());
}

// A command line without any output is refused, as the case NoOutput shows. Cases about other
// options therefore need an output to be accepted, and this one serves them all.
const Args kPng{"--png", "bild.png"};

Args WithPng(Args args) {
    return Followed(std::move(args), kPng);
}

// Values are compared with ==, so the expected ones are long double literals or are spelled as the
// conversion: 10 * 0.001L need not equal 0.01L in the last bit. The cases also pin the syntax: a
// value follows its option or an equals sign, comma and point both work as decimal mark, "-2,5"
// after --uo is a value and not an option, and a later --views replaces an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodOptions,
    ::testing::Values(GoodCase{"Defaults", kPng,
                               [](const ExportRequest& r) {
                                   const TSignalModel& m = r.model;
                                   // The model holds SI units while the options take milliseconds
                                   // and kilohertz: the default of 5 ms is stored as 0.005. Nmax
                                   // is 2^4 - 1 = 15, and selection 0 means that no view is
                                   // chosen.
                                   return m.Uo == 0 && m.Us == 10 && m.Freq == 200 && m.Phi == 0 &&
                                          m.Tmax == 0.005L && m.Umax == 12 && m.Nbit == 4 &&
                                          m.Nmax == 15 && m.Bipolar && r.selection == 0 &&
                                          r.grids.levelGrid && r.grids.sampleGrid && r.scale == 2 &&
                                          r.pngPath == "bild.png" && r.svgPath.empty() &&
                                          r.csvPath.empty();
                               }},
                      GoodCase{"FrequencyInKilohertzWithComma", WithPng({"--f", "0,5"}),
                               [](const ExportRequest& r) { return r.model.Freq == 0.5L * 1000; }},
                      GoodCase{"LowerBoundsIncluded",
                               WithPng({"--uo", "-10", "--us", ".1", "--phi", "-180"}),
                               [](const ExportRequest& r) {
                                   // The limits themselves are accepted. ".1" needs no leading
                                   // zero, and the comparison with 0.1L holds only if the text is
                                   // read in extended precision, because the double nearest to 0.1
                                   // is another value.
                                   return r.model.Uo == -10 && r.model.Us == 0.1L &&
                                          r.model.Phi == -180;
                               }},
                      GoodCase{"UpperBoundsIncluded", WithPng({"--f=4", "--umax=15", "--phi=180"}),
                               [](const ExportRequest& r) {
                                   // 4 kHz is stored as 4000 Hz. The three options use the joined
                                   // form with an equals sign.
                                   return r.model.Freq == 4000 && r.model.Umax == 15 &&
                                          r.model.Phi == 180;
                               }},
                      GoodCase{"ValueStoredAsTyped", WithPng({"--uo", "1.23456"}),
                               [](const ExportRequest& r) { return r.model.Uo == 1.23456L; }},
                      GoodCase{"NegativeValueAfterItsOption", WithPng({"--uo", "-2,5"}),
                               [](const ExportRequest& r) { return r.model.Uo == -2.5L; }},
                      GoodCase{"ShortestTimeRange", WithPng({"--tmax", "0,5"}),
                               [](const ExportRequest& r) { return r.model.Tmax == 0.0005L; }},
                      GoodCase{"LongestTimeRange", WithPng({"--tmax", "10"}),
                               [](const ExportRequest& r) { return r.model.Tmax == 10 * 0.001L; }},
                      GoodCase{"FourMilliseconds", WithPng({"--tmax", "4.0"}),
                               [](const ExportRequest& r) { return r.model.Tmax == 4 * 0.001L; }},
                      GoodCase{"BitCount", WithPng({"--bits", "7"}),
                               [](const ExportRequest& r) {
                                   // The highest level number follows from the bit count: 2^7 - 1
                                   // = 127.
                                   return r.model.Nbit == 7 && r.model.Nmax == 127;
                               }},
                      GoodCase{"LevelCount", WithPng({"--levels", "1024"}),
                               [](const ExportRequest& r) {
                                   // The level count sets the same two fields as the bit count:
                                   // 1024 = 2^10 gives 10 bits and the highest level number 1023.
                                   return r.model.Nbit == 10 && r.model.Nmax == 1023;
                               }},
                      GoodCase{"BitsAndLevelsAgreeing",
                               WithPng({"--bits", "24", "--levels", "16777216"}),
                               [](const ExportRequest& r) {
                                   // Both options may be given together if they name the same
                                   // resolution: 2^24 = 16777216. RefusedOptions holds the
                                   // opposite case, 4 bits with 32 levels.
                                   return r.model.Nbit == 24 && r.model.Nmax == 16777215;
                               }},
                      GoodCase{"Unipolar", WithPng({"--unipolar"}),
                               [](const ExportRequest& r) {
                                   // The polarity also moves the lower end of the range to 0,
                                   // while the resolution keeps its default of 4 bits.
                                   return !r.model.Bipolar && r.model.Umin == 0 &&
                                          r.model.Nbit == 4;
                               }},
                      GoodCase{"SomeViews", WithPng({"--views", "U2,Uq"}),
                               [](const ExportRequest& r) {
                                   // The selection is a bit mask with one bit per view: two views
                                   // give 18 = 16 + 2, and all six give 63. The request and its
                                   // model must hold the same mask.
                                   return r.selection == 18 && r.model.Selection == 18;
                               }},
                      GoodCase{"EveryViewByName", WithPng({"--views", "U,U2,U1,U3,Uq,U4"}),
                               [](const ExportRequest& r) { return r.selection == 63; }},
                      GoodCase{"AllViews", WithPng({"--views=all"}),
                               [](const ExportRequest& r) { return r.selection == 63; }},
                      GoodCase{"NoView", WithPng({"--views", "U", "--views", "none"}),
                               [](const ExportRequest& r) { return r.selection == 0; }},
                      GoodCase{"GridsOff", WithPng({"--no-level-grid", "--no-sample-grid"}),
                               [](const ExportRequest& r) {
                                   // Both grids are on by default, so only the switches that turn
                                   // them off need a case.
                                   return !r.grids.levelGrid && !r.grids.sampleGrid;
                               }},
                      GoodCase{"Scale", WithPng({"--scale", "4"}),
                               [](const ExportRequest& r) { return r.scale == 4; }},
                      GoodCase{"EveryOutput",
                               {"--png", "a.png", "--svg", "b.svg", "--csv", "-"},
                               [](const ExportRequest& r) {
                                   // The three outputs can be combined in one call. "-" is kept as
                                   // it is in the path, and the SVG texts stay non-editable unless
                                   // --svg-text is given.
                                   return r.pngPath == "a.png" && r.svgPath == "b.svg" &&
                                          r.csvPath == "-" && !r.svgEditableTexts;
                               }},
                      GoodCase{"EditableSvgTexts",
                               {"--svg", "b.svg", "--svg-text"},
                               [](const ExportRequest& r) {
                                   // The switch only changes how the SVG is written; the output
                                   // itself still comes from --svg.
                                   return r.svgPath == "b.svg" && r.svgEditableTexts;
                               }},
                      GoodCase{"SpreadsheetFileAlone",
                               {"--tabelle", "werte.csv"},
                               [](const ExportRequest& r) {
                                   // --tabelle counts as an output of its own, so no --png is
                                   // needed, and it leaves the CSV path empty.
                                   return r.spreadsheetPath == "werte.csv" && r.csvPath.empty() &&
                                          r.pngPath.empty();
                               }},
                      GoodCase{"HelpNeedsNoOutput",
                               {"--help"},
                               [](const ExportRequest& r) { return r.help; }},
                      GoodCase{"VersionNeedsNoOutput",
                               {"--version"},
                               [](const ExportRequest& r) { return r.version; }}),
    CaseName{});

// Each RefusedCase joins a command line with the German message that it must produce. The messages
// are part of the tested behaviour, so a changed wording needs a change here too.
class RefusedOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, GiveTheirMessage) {
    ExpectRefused(GetParam());
}

// Indents the second line of a range message. The limits there have three decimals and are at
// least six characters wide: 0.1 becomes " 0.100", 15 becomes "15.000", and -180 grows to
// "-180.000".
const std::string kBlanks23(23, ' ');
// Ends the messages for unknown options, stray arguments and a missing output. Refused values
// instead get the permitted range or list, where there is one.
const std::string kHelpHint = "\nAlle Optionen zeigt:  kvantolab-export --help";

// The messages quote the input with commas turned into points, so "4,5" appears as 4.5 and
// "1,000.5" as 1.000.5, which is no number. Blanks are not trimmed: "12 " is refused. A point does
// not group thousands either, so "1.024" is not the level count 1024. 1e4933 and 1e6000 both
// exceed the extended range, but their messages differ: the first is called no permitted number,
// the second out of range.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOptions,
    ::testing::Values(
        RefusedCase{"FrequencyAboveRange", WithPng({"--f", "4,5"}),
                    "Ihre Eingabe   4.5   liegt ausserhalb des zulässigen Wertebereiches!\n" +
                        kBlanks23 + " 0.100 <= Zahl <=  4.000"},
        RefusedCase{"UmaxAboveRange", WithPng({"--umax", "20"}),
                    "Ihre Eingabe   20   liegt ausserhalb des zulässigen Wertebereiches!\n" +
                        kBlanks23 + " 0.100 <= Zahl <= 15.000"},
        RefusedCase{"PhaseBelowRange", WithPng({"--phi=-180.0001"}),
                    "Ihre Eingabe   -180.0001   liegt ausserhalb des zulässigen "
                    "Wertebereiches!\n" +
                        kBlanks23 + "-180.000 <= Zahl <= 180.000"},
        RefusedCase{"InfiniteOffset", WithPng({"--uo", "1e6000"}),
                    "Ihre Eingabe   1e6000   liegt ausserhalb des zulässigen Wertebereiches!\n" +
                        kBlanks23 + "-10.000 <= Zahl <= 10.000"},
        RefusedCase{"EmptyAmplitude", WithPng({"--us", ""}),
                    "Ihre Eingabe   \nenthält unzulässige Zeichen!"},
        RefusedCase{"ThousandsSeparator", WithPng({"--uo", "1,000.5"}),
                    "Ihre Eingabe   1.000.5\nenthält unzulässige Zeichen!"},
        RefusedCase{"TrailingBlank", WithPng({"--umax", "12 "}),
                    "Ihre Eingabe   12 \nenthält unzulässige Zeichen!"},
        RefusedCase{"BeyondExtendedRange", WithPng({"--phi", "1e4933"}),
                    "Ihre Eingabe   1e4933\nist keine zulässige Zahl!"},
        RefusedCase{"TimeRangeNotInList", WithPng({"--tmax", "7,5"}),
                    "Ihre Eingabe   7.5   ist kein Eintrag der Liste t max (ms)!\n"
                    "Zulässig: 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        RefusedCase{"BitCountNotInList", WithPng({"--bits", "9"}),
                    "Ihre Eingabe   9   ist keine zulässige Wandler-Auflösung (Bit)!\n"
                    "Zulässig: 2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24"},
        RefusedCase{"LevelCountNotInList", WithPng({"--levels", "1.024"}),
                    "Ihre Eingabe   1.024   ist keine zulässige Anzahl möglicher "
                    "Signalwerte!\nZulässig: 4, 8, 16, 32, 64, 128, 256, 1024, 4096, 65536, "
                    "1048576, 16777216"},
        RefusedCase{"BitsAndLevelsDisagreeing", WithPng({"--bits", "4", "--levels", "32"}),
                    "--bits und --levels nennen verschiedene Auflösungen: 4 Bit sind 16 "
                    "mögliche Signalwerte."},
        RefusedCase{"UnknownView", WithPng({"--views", "U,U5"}),
                    "Ihre Eingabe   U,U5   ist keine zulässige Auswahl der Ansichten!\n"
                    "Zulässig: U, U2, U1, U3, Uq, U4, durch Kommas getrennt; oder all, none"},
        RefusedCase{"ScaleTooLarge", WithPng({"--scale", "5"}),
                    "Ihre Eingabe   5   ist kein zulässiger Maßstab!\nZulässig: 1, 2, 3, 4"},
        RefusedCase{"ScaleNotWhole", WithPng({"--scale", "1.5"}),
                    "Ihre Eingabe   1.5   ist kein zulässiger Maßstab!\nZulässig: 1, 2, 3, 4"},
        RefusedCase{"UnknownOption", WithPng({"--frequency", "1"}),
                    "Unbekannte Option: --frequency" + kHelpHint},
        RefusedCase{
            "UnknownOptionWithValue", {"--colour=red"}, "Unbekannte Option: --colour" + kHelpHint},
        RefusedCase{"SingleDash", {"-f", "1"}, "Unerwartetes Argument: -f" + kHelpHint},
        RefusedCase{"StrayArgument", {"bild.png"}, "Unerwartetes Argument: bild.png" + kHelpHint},
        RefusedCase{"MissingValue", {"--png"}, "Die Option --png verlangt einen Wert."},
        RefusedCase{"FlagWithValue", WithPng({"--unipolar=ja"}),
                    "Die Option --unipolar nimmt keinen Wert."},
        RefusedCase{"NoOutput",
                    {"--f", "1"},
                    "Keine Ausgabe gewählt: bitte --png, --svg oder --csv angeben." + kHelpHint}),
    CaseName{});

TEST(RefusedOptions, FirstRefusalWins) {
    // Both values are wrong: the amplitude 0 lies below its limit of 0.1, and 9 kHz above the
    // limit of 4. Only the message for the first one may be returned.
    const ParsedArguments parsed = ParseExportArguments({"--us", "0", "--f", "9", "--csv", "-"});
    EXPECT_FALSE(parsed.ok);
    // The 18 characters are "Ihre Eingabe", three blanks, the value 0 and two more blanks. The
    // blanks after the 0 make sure that the quoted value ends there. No umlaut occurs before that
    // point, so bytes and characters agree.
    EXPECT_EQ(parsed.error.substr(0, 18), "Ihre Eingabe   0  ");
}

} // namespace
} // namespace kvantolab
