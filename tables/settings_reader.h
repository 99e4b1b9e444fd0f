#pragma once

// The reader of the diagram's settings among kvantolab-export's options, one option at a time:
// the numbers judged by the entry fields' own checks, the lists by their own items. The tool's
// command line and the page's links both read their settings with it.

#include "tables/diagram_settings.h"
#include "tables/option_table.h"

#include <optional>
#include <string>

namespace kvantolab {

class SettingsReader {
public:
    explicit SettingsReader(DiagramSettings& settings) : settings_(settings) {}

    // Applies an option of the link's settings (IsLinkSetting); `value` is empty for a
    // switch. Refused, the settings stay as they were and the tool's message comes back, its
    // lines separated by '\n'.
    std::optional<std::string> Apply(const ExportOption& option, const std::string& value);

private:
    std::optional<std::string> ApplyEntry(EntryField field, const std::string& value);
    std::optional<std::string> ApplyTimeRange(const std::string& value);
    std::optional<std::string> ApplyResolution(const std::string& value, bool levels);
    std::optional<std::string> ApplyViews(const std::string& value);
    std::optional<std::string> ApplyDither(const std::string& value);

    DiagramSettings& settings_;
    int resolutionItem_ = -1; // the item an earlier --bits or --levels chose
};

} // namespace kvantolab
