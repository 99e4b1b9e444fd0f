/*
 * Reads a settings link by splitting it at '&', then each part at its first '=', and only then
 * decoding name and value, so that coded separators stay inside a value. Each part passes the
 * option table's checks before the settings reader applies it. A refused part adds its message,
 * and reading goes on with the next one.
 */
#include "tables/option_refusals.h"
#include "tables/option_table.h"
#include "tables/percent_coding.h"
#include "tables/settings_link.h"
#include "tables/settings_reader.h"

#include <algorithm>
#include <optional>

namespace kvantolab {

namespace {

// One part of a fragment: its name and, after the first '=', its value, both still coded.
struct LinkPart {
    std::string_view name;
    std::optional<std::string_view> value;
};

LinkPart PartOf(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {text, std::nullopt};
    // Later '=' signs belong to the value. "bits=" gets an empty value, which is not the same as
    // no value.
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The tool's message for a part, as it gives it for the argument "--name=value" (or "--name"
// without a value); none when the part is applied.
std::optional<std::string> ReadPart(SettingsReader& reader, const LinkPart& part) {
    const std::string name = "--" + PercentDecoded(part.name);
    const ExportOption* option = FindExportOption(name);
    if (option == nullptr)
        return UnknownOption(name);
    if (!IsLinkSetting(option->kind))
        return NotALinkSetting(name);
    const bool takesValue = !option->value.empty();
    // A switch written as "unipolar=" has a value, though an empty one, and is refused here.
    if (part.value && !takesValue)
        return TakesNoValue(name);
    if (!part.value && takesValue)
        return NeedsAValue(name);
    return reader.Apply(*option, part.value ? PercentDecoded(*part.value) : std::string());
}

} // namespace

std::string NotALinkSetting(std::string_view option) {
    return "Die Option " + std::string(option) +
           " gehört nicht in einen Link: er trägt nur die Einstellungen des Diagramms und den "
           "Dither des Messplatzes.";
}

LinkReading ReadSettingsLink(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    LinkReading reading{DefaultDiagramSettings(), {}};
    SettingsReader reader(reading.settings);
    while (true) {
        const std::size_t amp = fragment.find('&');
        const std::string_view text = fragment.substr(0, amp);
        if (!text.empty()) {
            std::optional<std::string> refusal = ReadPart(reader, PartOf(text));
            if (refusal && std::find(reading.refusals.begin(), reading.refusals.end(), *refusal) ==
                               reading.refusals.end())
                reading.refusals.push_back(std::move(*refusal));
        }
        // Leaves before the step below, since npos + 1 wraps to 0 and the last part would be read
        // forever.
        if (amp == std::string_view::npos)
            break;
        fragment.remove_prefix(amp + 1);
    }
    // The model holds its own copy of the selection; it is set after the last part, when no later
    // part can change the views.
    reading.settings.model.Selection = reading.settings.selection;
    return reading;
}

} // namespace kvantolab
