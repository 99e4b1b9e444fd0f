// Fuzz target: the reader of kvantolab-export's options that the command line and the page's
// links share, on any fragment and any argument list.
//
// Input layout:
//   byte 0   bit 0: 0 the rest is a link's fragment, 1 the rest is an argument list whose
//            arguments are separated by NUL bytes
//   the rest raw bytes
//
// Checks, for a fragment: every message of a refused part is non-empty and comes once; the link
// written for the settings read consists of the fragment's plain characters only and reads back
// without a refusal to the same settings bit for bit (the converter's values derived again, as
// every computation derives them); a fragment of one part is refused with exactly the message the
// command line gives its argument "--name=value" (or "--name"), unless it names an option of the
// tool that is no setting of the diagram; a fragment read without a refusal sets what the same
// arguments set on the command line. For an argument list: a refusal has a message; read without
// one, the settings' link reads back to the same settings bit for bit.

#include "model/converter.h"
#include "model/signal_model.h"
#include "tables/option_arguments.h"
#include "tables/option_table.h"
#include "tables/percent_coding.h"
#include "tables/settings_link.h"
#include "tables/settings_reader.h"

#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvantolab::DiagramSettings;
using kvantolab::fuzz::Printable;

bool SameSettings(const DiagramSettings& a, const DiagramSettings& b) {
    kvantolab::TSignalModel left = a.model;
    kvantolab::TSignalModel right = b.model;
    left.Selection = right.Selection = 0;
    // What the converter derives is derived again before every computation (Recompute).
    kvantolab::DeriveConverterValues(left);
    kvantolab::DeriveConverterValues(right);
    return kvantolab::SameModel(left, right) && a.selection == b.selection &&
           a.grids.levelGrid == b.grids.levelGrid && a.grids.sampleGrid == b.grids.sampleGrid &&
           a.ditherItem == b.ditherItem;
}

// The settings of an argument list, read as the tool reads it; the other options are taken as
// they come.
std::optional<std::string> ReadArguments(const std::vector<std::string>& args,
                                         DiagramSettings& settings) {
    kvantolab::SettingsReader reader(settings);
    std::optional<std::string> refusal = kvantolab::ReadOptionArguments(
        args, [&](const kvantolab::ExportOption& option, const std::string& value) {
            return kvantolab::IsLinkSetting(option.kind) ? reader.Apply(option, value)
                                                         : std::nullopt;
        });
    settings.model.Selection = settings.selection;
    return refusal;
}

void CheckWrittenLink(const DiagramSettings& settings, std::string_view input) {
    const std::string link = kvantolab::SettingsLink(settings);
    FUZZ_CHECK(!link.empty() && link[0] == '#' &&
                   std::all_of(link.begin() + 1, link.end(),
                               [](char c) {
                                   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                          (c >= '0' && c <= '9') ||
                                          std::string_view("-._~,:=&%").find(c) !=
                                              std::string_view::npos;
                               }),
               "the written link has a character of another kind", Printable(link));
    const kvantolab::LinkReading again = kvantolab::ReadSettingsLink(link);
    FUZZ_CHECK(again.refusals.empty(), "the written link is refused",
               Printable(link) + " -> " + Printable(again.refusals.front()));
    FUZZ_CHECK(SameSettings(again.settings, settings),
               "the written link reads back to other settings",
               Printable(input) + " -> " + Printable(link));
}

// The fragment's parts as the command line's arguments; none where a decoded name holds a '='
// or is empty (the command line would split or refuse it otherwise).
std::optional<std::vector<std::string>> AsArguments(std::string_view fragment, bool& allSettings) {
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    std::vector<std::string> args;
    allSettings = true;
    while (true) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        if (!part.empty()) {
            const std::size_t equals = part.find('=');
            const std::string name = kvantolab::PercentDecoded(part.substr(0, equals));
            if (name.empty() || name.find('=') != std::string::npos)
                return std::nullopt;
            const kvantolab::ExportOption* option = kvantolab::FindExportOption("--" + name);
            allSettings =
                allSettings && option != nullptr && kvantolab::IsLinkSetting(option->kind);
            std::string arg = "--" + name;
            if (equals != std::string_view::npos)
                arg += "=" + kvantolab::PercentDecoded(part.substr(equals + 1));
            args.push_back(std::move(arg));
        }
        if (amp == std::string_view::npos)
            return args;
        fragment.remove_prefix(amp + 1);
    }
}

void CheckFragment(std::string_view fragment) {
    const kvantolab::LinkReading reading = kvantolab::ReadSettingsLink(fragment);
    for (std::size_t i = 0; i < reading.refusals.size(); ++i) {
        FUZZ_CHECK(!reading.refusals[i].empty(), "a refusal without a message",
                   Printable(fragment));
        for (std::size_t j = 0; j < i; ++j)
            FUZZ_CHECK(reading.refusals[i] != reading.refusals[j], "a message given twice",
                       Printable(reading.refusals[i]));
    }
    CheckWrittenLink(reading.settings, fragment);

    bool allSettings = false;
    const std::optional<std::vector<std::string>> args = AsArguments(fragment, allSettings);
    if (!args || !allSettings)
        return;
    DiagramSettings tool = kvantolab::DefaultDiagramSettings();
    const std::optional<std::string> refusal = ReadArguments(*args, tool);
    if (args->size() == 1) {
        FUZZ_CHECK(reading.refusals.size() == (refusal ? 1U : 0U) &&
                       (!refusal || reading.refusals[0] == *refusal),
                   "the part's message is not the command line's",
                   Printable(fragment) + "\n  link: " +
                       Printable(reading.refusals.empty() ? "" : reading.refusals[0]) +
                       "\n  tool: " + Printable(refusal.value_or("")));
    }
    if (reading.refusals.empty()) {
        FUZZ_CHECK(!refusal, "the command line refuses what the link takes",
                   Printable(fragment) + " -> " + Printable(refusal.value_or("")));
        FUZZ_CHECK(SameSettings(reading.settings, tool),
                   "the link and the command line set other settings", Printable(fragment));
    }
}

void CheckArguments(std::string_view text) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (true) {
        const std::size_t nul = text.find('\0', start);
        args.emplace_back(text.substr(start, nul == std::string_view::npos ? nul : nul - start));
        if (nul == std::string_view::npos)
            break;
        start = nul + 1;
    }
    DiagramSettings settings = kvantolab::DefaultDiagramSettings();
    const std::optional<std::string> refusal = ReadArguments(args, settings);
    if (refusal) {
        FUZZ_CHECK(!refusal->empty(), "a refused argument list without a message", Printable(text));
        return;
    }
    CheckWrittenLink(settings, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvantolab::fuzz::ByteReader in(data, size);
    const std::uint8_t mode = in.Byte();
    const std::string_view rest = in.Rest();
    if ((mode & 1) == 0)
        CheckFragment(rest);
    else
        CheckArguments(rest);
    return 0;
}
