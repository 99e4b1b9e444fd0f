// The manual page of kvantolab-export against the option table: the section OPTIONEN is the
// table's, word for word, and the synopsis names every output.
#include "export/help_text.h"
#include "export/manual_options.h"
#include "export/option_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace kvantolab {
namespace {

// Holds the export program's manual page, help text and option table to one another. The page is
// read as raw bytes and cut into sections, which are compared with text generated from the table
// or searched for each output option's name. A page that cannot be opened reads as empty, so the
// comparisons fail.
std::string ManualPage() {
    std::ifstream file(KVANTOLAB_EXPORT_MANUAL, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The section from its ".SH" line up to the next ".SH" line.
std::string Section(const std::string& page, const std::string& heading) {
    // The newline after the heading makes the whole line match, not a longer heading that starts
    // alike.
    const std::size_t start = page.find(".SH " + heading + "\n");
    if (start == std::string::npos)
        return {};
    const std::size_t end = page.find("\n.SH ", start);
    // One past `end` keeps the section's last newline: ".SH A\nx\n.SH B\n" gives end 7 and the 8
    // characters ".SH A\nx\n".
    return page.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// Kept by hand: an output kind absent here is skipped by the synopsis test without failing it.
bool IsOutput(OptionKind kind) {
    return kind == OptionKind::PngFile || kind == OptionKind::SvgFile ||
           kind == OptionKind::CsvFile || kind == OptionKind::SpreadsheetFile ||
           kind == OptionKind::WavFile || kind == OptionKind::SnTableFile ||
           kind == OptionKind::SpectrumFile || kind == OptionKind::SnPlotFile ||
           kind == OptionKind::SpectrumPlotFile || kind == OptionKind::QrFile ||
           kind == OptionKind::SamplingTableFile || kind == OptionKind::SamplingPlotFile ||
           kind == OptionKind::SamplingSpectrumPlotFile || kind == OptionKind::SamplingWavFile ||
           kind == OptionKind::CodesFile;
}

TEST(ManualPage, OptionsSectionIsTheTables) {
    EXPECT_EQ(Section(ManualPage(), "OPTIONEN"), ManualOptionsSection())
        << "export/kvantolab-export.1 must hold this section OPTIONEN:\n"
        << ManualOptionsSection();
}

TEST(ManualPage, SynopsisAndHelpNameEveryOutput) {
    const std::string synopsis = Section(ManualPage(), "\\(:UBERSICHT");
    ASSERT_FALSE(synopsis.empty());
    const std::string help = HelpText();
    const std::string usage = help.substr(0, help.find("\n\n"));
    for (const ExportOption& option : kExportOptions) {
        if (!IsOutput(option.kind))
            continue;
        std::string name;
        // The page writes hyphens as roff's \-, so --png is looked for as \-\-png.
        for (const char c : option.name)
            name += c == '-' ? std::string("\\-") : std::string(1, c);
        // The line end after the name keeps --svg from being found in --svg-text.
        EXPECT_NE(synopsis.find(".B " + name + "\n.I DATEI\n"), std::string::npos) << name;
        EXPECT_NE(usage.find(std::string(option.name) + " DATEI"), std::string::npos)
            << option.name;
    }
}

TEST(OptionTable, EveryNameOnce) {
    // Compares addresses: of two entries sharing a name, at least one would get the other's
    // address back.
    for (const ExportOption& option : kExportOptions)
        EXPECT_EQ(FindExportOption(option.name), &option) << option.name;
}

} // namespace
} // namespace kvantolab
