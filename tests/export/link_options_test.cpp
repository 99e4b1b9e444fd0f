// The page's links against kvantolab-export's command line: a fragment is read by the tool's own
// option reader, each refused part keeps its setting at the start value and gets exactly the
// message the tool prints for the same option, every accepted part sets what the option sets.
// The written link reads back to the same settings and is what `--link` prints.
#include "export/export_options.h"
#include "model/converter.h"
#include "model/signal_model.h"
#include "tables/lesson_examples.h"
#include "tables/option_table.h"
#include "tables/settings_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kvantolab {
namespace {

// The tail of the message for an unknown option; the tests compare messages whole, so it has to
// match to the letter.
const std::string kHint = "\nAlle Optionen zeigt:  kvantolab-export --help";

// Takes the tool's request as well as a link's settings, so only what both share is compared, not
// the outputs a command line asks for. Works on copies because deriving the converter values
// changes a model.
bool SameSettings(const DiagramSettings& a, const DiagramSettings& b) {
    TSignalModel left = a.model;
    TSignalModel right = b.model;
    // The model's own Selection is left out of the comparison; the views chosen are compared
    // through the selection field of the settings.
    left.Selection = right.Selection = 0;
    // What the converter derives is derived again before every computation (Recompute).
    kvantolab::DeriveConverterValues(left);
    kvantolab::DeriveConverterValues(right);
    return SameModel(left, right) && a.selection == b.selection &&
           a.grids.levelGrid == b.grids.levelGrid && a.grids.sampleGrid == b.grids.sampleGrid &&
           a.ditherItem == b.ditherItem;
}

// One refused part: the part, the argument that the tool refuses with the same message (empty
// where the tool takes the option, as it takes the outputs), and the message written out.
struct RefusedPart {
    // Becomes part of the test's name, so it must be unique within the list and made of letters
    // and digits.
    const char* name;
    // Written as it stands in a link, percent codes included, whereas args holds the decoded text.
    std::string part;
    std::vector<std::string> args;
    std::string message;
};

// GoogleTest finds this by argument type, which is why it sits in the namespace of RefusedPart; a
// failure then shows the case's name instead of the bytes of the struct.
void PrintTo(const RefusedPart& c, std::ostream* os) {
    *os << c.name;
}

// An empty fixture that only carries the parameter. Its cases run as Parts/LinkRefusals, so the
// plain test further down can use the suite name LinkRefusals as well.
class LinkRefusals : public ::testing::TestWithParam<RefusedPart> {};

// Checks a refusal from two sides: the link's message against the text written out in the case,
// then the tool's message against the same text. A change of wording in only one of the two
// readers therefore fails here.
TEST_P(LinkRefusals, KeepTheStartValueWithTheToolsMessage) {
    const RefusedPart& c = GetParam();
    // The refused part between two accepted ones: those are applied, it is not.
    const LinkReading reading = ReadSettingsLink("#bits=3&" + c.part + "&unipolar");
    // Has to be an ASSERT: the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(reading.refusals.size(), 1U);
    EXPECT_EQ(reading.refusals[0], c.message);
    // The same settings without the refused part. The output named here plays no role in
    // SameSettings, and neither does the --link added in the tests below.
    const ParsedArguments around =
        ParseExportArguments({"--bits", "3", "--unipolar", "--csv", "-"});
    ASSERT_TRUE(around.ok);
    EXPECT_TRUE(SameSettings(reading.settings, around.request));
    // Without args there is nothing to compare: the tool accepts these options, and only a link
    // refuses them.
    if (!c.args.empty()) {
        const ParsedArguments tool = ParseExportArguments(c.args);
        EXPECT_FALSE(tool.ok);
        EXPECT_EQ(tool.error, c.message);
    }
}

// Some cases depend on the bits=3 that the test puts in front. LevelsAgainstBits is refused
// because 3 bits mean 8 levels, not 16, so its args name --bits=3 too. In CommaNumberOutOfRange
// %2C is decoded to a comma, and the message shows the number with a point, 0.05, below the limit
// of 0.100. The markup cases pin that decoded text is repeated unchanged in the message.
INSTANTIATE_TEST_SUITE_P(
    Parts, LinkRefusals,
    ::testing::Values(
        RefusedPart{"UoAbove",
                    "uo=11",
                    {"--uo=11"},
                    "Ihre Eingabe   11   liegt ausserhalb des zulässigen Wertebereiches!\n"
                    "                       -10.000 <= Zahl <= 10.000"},
        RefusedPart{"FrequencyText",
                    "f=zwei",
                    {"--f=zwei"},
                    "Ihre Eingabe   zwei\nenthält unzulässige Zeichen!"},
        RefusedPart{"PhiOverflow",
                    "phi=1e5000",
                    {"--phi=1e5000"},
                    "Ihre Eingabe   1e5000\nist keine zulässige Zahl!"},
        RefusedPart{"CommaNumberOutOfRange",
                    "us=0%2C05",
                    {"--us=0,05"},
                    "Ihre Eingabe   0.05   liegt ausserhalb des zulässigen Wertebereiches!\n"
                    "                        0.100 <= Zahl <= 10.000"},
        RefusedPart{"BitsNotInList",
                    "bits=9",
                    {"--bits=9"},
                    "Ihre Eingabe   9   ist keine zulässige Wandler-Auflösung (Bit)!\n"
                    "Zulässig: 2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24"},
        RefusedPart{"LevelsAgainstBits",
                    "levels=16",
                    {"--bits=3", "--levels=16"},
                    "--bits und --levels nennen verschiedene Auflösungen: 3 Bit sind 8 mögliche "
                    "Signalwerte."},
        RefusedPart{"TimeNotInList",
                    "tmax=11",
                    {"--tmax=11"},
                    "Ihre Eingabe   11   ist kein Eintrag der Liste t max (ms)!\n"
                    "Zulässig: 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        RefusedPart{"ViewsMarkup",
                    "views=%3Cimg%20src%3Dx%3E",
                    {"--views=<img src=x>"},
                    "Ihre Eingabe   <img src=x>   ist keine zulässige Auswahl der Ansichten!\n"
                    "Zulässig: U, U2, U1, U3, Uq, U4, durch Kommas getrennt; oder all, none"},
        RefusedPart{
            "UnknownName", "farbe=rot", {"--farbe=rot"}, "Unbekannte Option: --farbe" + kHint},
        RefusedPart{"UnknownMarkup",
                    "%3Cscript%3E",
                    {"--<script>"},
                    "Unbekannte Option: --<script>" + kHint},
        RefusedPart{"SwitchWithValue",
                    "unipolar=1",
                    {"--unipolar=1"},
                    "Die Option --unipolar nimmt keinen Wert."},
        RefusedPart{"ValueMissing", "bits", {"--bits"}, "Die Option --bits verlangt einen Wert."},
        RefusedPart{
            "EmptyValue", "umax=", {"--umax="}, "Ihre Eingabe   \nenthält unzulässige Zeichen!"},
        RefusedPart{"ToolOutput",
                    "png=bild.png",
                    {},
                    "Die Option --png gehört nicht in einen Link: er trägt nur die "
                    "Einstellungen des Diagramms und den Dither des Messplatzes."},
        RefusedPart{"StationSetting",
                    "wav-boost=20",
                    {},
                    "Die Option --wav-boost gehört nicht in einen Link: er trägt nur die "
                    "Einstellungen des Diagramms und den Dither des Messplatzes."},
        RefusedPart{"DitherNotAWord",
                    "dither=xyz",
                    {"--dither=xyz"},
                    "Ihre Eingabe   xyz   ist keine zulässige Art von Dither!\n"
                    "Zulässig: none, rect, tri"},
        RefusedPart{"DitherCaseCounts",
                    "dither=TRI",
                    {"--dither=TRI"},
                    "Ihre Eingabe   TRI   ist keine zulässige Art von Dither!\n"
                    "Zulässig: none, rect, tri"},
        RefusedPart{
            "DitherSwitch", "dither", {"--dither"}, "Die Option --dither verlangt einen Wert."}),
    [](const auto& info) { return std::string(info.param.name); });

// Five of the six parts are refused, x three times and bits=9 twice, yet two messages remain, in
// the order of their first appearance. The accepted uo=2 between them must still be applied.
TEST(LinkRefusals, EachMessageOnceInTheOrderOfTheParts) {
    const LinkReading reading = ReadSettingsLink("x&bits=9&x&uo=2&bits=9&x");
    ASSERT_EQ(reading.refusals.size(), 2U);
    EXPECT_EQ(reading.refusals[0], "Unbekannte Option: --x" + kHint);
    // rfind with position 0 tests for a prefix; the full wording is covered by BitsNotInList.
    EXPECT_EQ(reading.refusals[1].rfind("Ihre Eingabe   9   ist keine", 0), 0U);
    EXPECT_EQ(reading.settings.model.Uo, 2);
}

// Accepted links against the same options on the command line.
struct GoodLink {
    const char* name;
    // May start with the hash sign or leave it out; the cases use both forms.
    std::string fragment;
    std::vector<std::string> args;
    // Need not equal the fragment: order, number format and start values are normalised when a
    // link is written.
    std::string written; // the link written for the settings read
};

void PrintTo(const GoodLink& c, std::ostream* os) {
    *os << c.name;
}

class GoodLinks : public ::testing::TestWithParam<GoodLink> {};

// Follows a link all the way round: fragment to settings, settings against the tool's options,
// settings to the written link, and that link back to settings. The last step shows that
// normalising loses nothing.
TEST_P(GoodLinks, SetWhatTheOptionsSetAndAreWrittenBack) {
    const GoodLink& c = GetParam();
    const LinkReading reading = ReadSettingsLink(c.fragment);
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(reading.refusals.empty()) << reading.refusals.front();
    std::vector<std::string> args = c.args;
    // Added to a copy, since the parameter is constant. It makes the command line ask for the link
    // and leaves the compared settings alone.
    args.emplace_back("--link");
    const ParsedArguments tool = ParseExportArguments(args);
    ASSERT_TRUE(tool.ok) << tool.error;
    EXPECT_TRUE(SameSettings(reading.settings, tool.request));
    EXPECT_EQ(SettingsLink(reading.settings), c.written);
    const LinkReading again = ReadSettingsLink(c.written);
    EXPECT_TRUE(again.refusals.empty());
    EXPECT_TRUE(SameSettings(again.settings, reading.settings));
}

// The written column shows the rules of the normal form. Settings at their start value are
// dropped, so uo=0&bits=4&tmax=5&views=none becomes a lone hash sign. The order is fixed, which is
// why f and tmax move ahead of bits in Lesson. Levels are written as bits: 256 is 2 to the power
// of 8. Decimal commas become points, 1.5e1 becomes 15, and of a repeated name the later one
// counts. Empty parts, as after the && in Grids, are skipped without a refusal.
INSTANTIATE_TEST_SUITE_P(
    Links, GoodLinks,
    ::testing::Values(GoodLink{"Empty", "", {}, "#"}, GoodLink{"HashAlone", "#", {}, "#"},
                      GoodLink{"StartValuesNamed", "#uo=0&bits=4&tmax=5&views=none", {}, "#"},
                      GoodLink{"Lesson",
                               "#bits=3&unipolar&views=U,U3&f=0,5&tmax=10",
                               {"--bits", "3", "--unipolar", "--views", "U,U3", "--f", "0,5",
                                "--tmax", "10"},
                               "#f=0.5&tmax=10&bits=3&unipolar&views=U,U3"},
                      GoodLink{"Levels", "levels=256", {"--levels", "256"}, "#bits=8"},
                      GoodLink{"EveryView", "views=%20all%20", {"--views", " all "}, "#views=all"},
                      GoodLink{"PercentCoded",
                               "%75o=%2D2%2E5&us=1%2c25",
                               {"--uo", "-2.5", "--us", "1,25"},
                               "#uo=-2.5&us=1.25"},
                      GoodLink{"ManyDigits",
                               "phi=12.3456789012345678",
                               {"--phi", "12.3456789012345678"},
                               "#phi=12.3456789012345678"},
                      GoodLink{"Exponent", "umax=1.5e1", {"--umax", "15"}, "#umax=15"},
                      GoodLink{"Grids",
                               "no-sample-grid&no-level-grid&&",
                               {"--no-level-grid", "--no-sample-grid"},
                               "#no-level-grid&no-sample-grid"},
                      GoodLink{"LaterWins", "uo=1&uo=2", {"--uo", "1", "--uo", "2"}, "#uo=2"},
                      GoodLink{"DitherTriangular",
                               "dither=tri&bits=3",
                               {"--dither", "tri", "--bits", "3"},
                               "#bits=3&dither=tri"},
                      GoodLink{"DitherRectangular",
                               "views=U&dither=%72ect",
                               {"--views", "U", "--dither=rect"},
                               "#views=U&dither=rect"},
                      GoodLink{"DitherStartValue", "dither=none", {"--dither", "none"}, "#"},
                      GoodLink{"DitherLaterWins",
                               "dither=tri&dither=rect",
                               {"--dither", "tri", "--dither", "rect"},
                               "#dither=rect"}),
    [](const auto& info) { return std::string(info.param.name); });

// The dither a link names is the one the tool's station computes with for the same word.
TEST(LinkDither, IsTheKindTheStationComputesWith) {
    // Ties each word to its enumerator by hand, so that two kinds swapped in the tool's reader
    // would be noticed; comparing link and tool alone would not show it.
    const std::vector<std::pair<std::string, measure::DitherKind>> cases{
        {"none", measure::DitherKind::None},
        {"rect", measure::DitherKind::Rectangular},
        {"tri", measure::DitherKind::Triangular}};
    for (const auto& [word, kind] : cases) {
        const ParsedArguments tool = ParseExportArguments({"--dither", word, "--link"});
        ASSERT_TRUE(tool.ok) << tool.error;
        EXPECT_EQ(tool.request.dither, kind) << word;
        const LinkReading reading = ReadSettingsLink("dither=" + word);
        EXPECT_TRUE(reading.refusals.empty()) << word;
        EXPECT_EQ(reading.settings.ditherItem, tool.request.ditherItem) << word;
        // none is the start value and so leaves no part in the link.
        EXPECT_EQ(SettingsLink(tool.request), word == "none" ? "#" : "#dither=" + word);
    }
}

// A number of 100000 digits must be refused like any other bad value: one message, the same as the
// tool's, and the part after it still read. The expected text comes from the tool's reader rather
// than from a literal.
TEST(HostileLinks, VeryLongPartsAreRefusedWhole) {
    const std::string digits(100000, '7');
    const LinkReading reading = ReadSettingsLink("f=" + digits + "&uo=1");
    ASSERT_EQ(reading.refusals.size(), 1U);
    EXPECT_EQ(reading.refusals[0], ParseExportArguments({"--f=" + digits}).error);
    EXPECT_EQ(reading.settings.model.Uo, 1);
}

// One percent sign stands at the end of its part, the other before two letters that are not
// hexadecimal digits. Both must reach the option reader undecoded, so the messages equal those for
// the plain texts 5% and %zz.
TEST(HostileLinks, PercentSignsWithoutDigitsStayAsTheyAre) {
    const LinkReading reading = ReadSettingsLink("uo=5%&us=%zz");
    ASSERT_EQ(reading.refusals.size(), 2U);
    EXPECT_EQ(reading.refusals[0], ParseExportArguments({"--uo=5%"}).error);
    EXPECT_EQ(reading.refusals[1], ParseExportArguments({"--us=%zz"}).error);
}

// The README's grammar names exactly the options a link carries.
TEST(LinkGrammar, NamesEveryLinkSettingInTheReadme) {
    // If the file cannot be opened, the text stays empty and the ASSERT below ends the test.
    std::ifstream file(KVANTOLAB_README);
    std::stringstream readme;
    readme << file.rdbuf();
    const std::string text = readme.str();
    // The search is exact down to the blanks, so realigning this line of the README breaks the
    // test.
    const std::size_t begin = text.find("    name     = ");
    ASSERT_NE(begin, std::string::npos);
    // The grammar rule ends at the first blank line; without one, substr takes the rest of the
    // file.
    const std::string grammar = text.substr(begin, text.find("\n\n", begin) - begin);
    std::vector<std::string> named;
    std::string word;
    // The blank added at the end closes the last word, which would otherwise never be stored.
    for (const char c : grammar.substr(std::string("    name     = ").size()) + " ") {
        if (c == ' ' || c == '\n' || c == '|') {
            // Several separators in a row, such as a line break with its indentation, must not
            // produce empty names.
            if (!word.empty())
                named.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    std::vector<std::string> settings;
    // The table spells options with two leading dashes, a link without them: --bits is compared as
    // bits.
    for (const ExportOption& option : kExportOptions)
        if (IsLinkSetting(option.kind))
            settings.emplace_back(option.name.substr(2));
    // Sorting makes the order irrelevant, but a name listed twice on one side still fails.
    std::sort(named.begin(), named.end());
    std::sort(settings.begin(), settings.end());
    EXPECT_EQ(named, settings);
}

// Guards the examples against changes in the link format and the README against changes in the
// examples.
TEST(LessonExamples, AreLinksWithoutRefusalsAndListedInTheReadme) {
    std::ifstream file(KVANTOLAB_README);
    std::stringstream readme;
    readme << file.rdbuf();
    for (const LessonExample& example : kLessonExamples) {
        const LinkReading reading = ReadSettingsLink(example.link);
        EXPECT_TRUE(reading.refusals.empty()) << example.title;
        // An example has to be stored in the normal form already: a link that reads correctly but
        // names a start value or uses another order fails here.
        EXPECT_EQ(SettingsLink(reading.settings), example.link) << example.title;
        EXPECT_NE(readme.str().find(std::string(example.title)), std::string::npos)
            << example.title;
        // Title, sentence and link must each appear in the README without a break; a sentence
        // wrapped over two lines is not found.
        EXPECT_NE(readme.str().find(std::string(example.sentence)), std::string::npos)
            << example.sentence;
        EXPECT_NE(readme.str().find("`" + std::string(example.link) + "`"), std::string::npos)
            << example.link;
    }
}

} // namespace
} // namespace kvantolab
