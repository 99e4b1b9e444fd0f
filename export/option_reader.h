#pragma once

#include "export/export_options.h"
#include "export/option_table.h"

#include <string>

namespace kvantolab {

// Applies options one by one to a request, each by its kind: numbers judged by the entry
// fields' own checks, the lists by their own items. A refused option leaves its German message
// in the parsed arguments.
class OptionReader {
public:
    explicit OptionReader(ParsedArguments& parsed) : parsed_(parsed), request_(parsed.request) {}

    // `value` is empty for a switch. False when refused.
    bool Apply(const ExportOption& option, const std::string& value);

private:
    bool Refuse(std::string message) {
        parsed_.error = std::move(message);
        return false;
    }
    bool ApplyEntry(EntryField field, const std::string& value);
    bool ApplyTimeRange(const std::string& value);
    bool ApplyResolution(const std::string& value, bool levels);
    bool ApplyViews(const std::string& value);
    bool ApplyScale(const std::string& value);
    bool ApplyDither(const std::string& value);
    bool ApplyWavSource(const std::string& value);
    bool ApplyWavBoost(const std::string& value);
    bool ApplyPlotFile(const std::string& value, std::string& path);
    bool ApplySamplingFrequency(const std::string& value);
    bool ApplySamplingRate(const std::string& value);
    bool ApplySamplingTimeRange(const std::string& value);
    bool ApplySamplingSource(const std::string& value);

    ParsedArguments& parsed_;
    ExportRequest& request_;
    int resolutionItem_ = -1;
};

} // namespace kvantolab
