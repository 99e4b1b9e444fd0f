#pragma once

#include "export/export_options.h"
#include "tables/option_table.h"
#include "tables/settings_reader.h"

#include <string>

namespace kvantolab {

// Applies options one by one to a request, each by its kind: the link's settings (the diagram's
// and the dither) by the settings reader (tables/settings_reader.h), the outputs and the station's
// settings here, each by its own items. A refused option leaves its German message in the parsed
// arguments.
class OptionReader {
public:
    explicit OptionReader(ParsedArguments& parsed)
        : parsed_(parsed), request_(parsed.request), settings_(parsed.request) {}

    // `value` is empty for a switch. False when refused.
    bool Apply(const ExportOption& option, const std::string& value);

private:
    bool Refuse(std::string message) {
        parsed_.error = std::move(message);
        return false;
    }
    bool ApplyScale(const std::string& value);
    bool ApplyWavSource(const std::string& value);
    bool ApplyWavBoost(const std::string& value);
    bool ApplyPlotFile(const std::string& value, std::string& path);
    bool ApplySamplingFrequency(const std::string& value);
    bool ApplySamplingRate(const std::string& value);
    bool ApplySamplingTimeRange(const std::string& value);
    bool ApplySamplingSource(const std::string& value);

    ParsedArguments& parsed_;
    ExportRequest& request_;
    SettingsReader settings_;
};

} // namespace kvantolab
