#include "export/export_options.h"

#include "export/option_reader.h"
#include "export/option_table.h"
#include "model/admissible_values.h"
#include "model/converter.h"

#include <string_view>

namespace kvantolab {

namespace {

constexpr std::string_view kHelpHint = "\nAlle Optionen zeigt:  kvantolab-export --help";

bool Refuse(ParsedArguments& parsed, std::string message) {
    parsed.error = std::move(message);
    return false;
}

// A run must write something, unless it only asks for the help or the version.
bool AsksForAnOutput(ParsedArguments& parsed) {
    const ExportRequest& request = parsed.request;
    if (request.help || request.version)
        return true;
    if (request.pngPath.empty() && request.svgPath.empty() && request.csvPath.empty() &&
        request.spreadsheetPath.empty() && !AsksForStationOutput(request) &&
        !AsksForSamplingOutput(request))
        return Refuse(parsed, "Keine Ausgabe gewählt: bitte --png, --svg oder --csv angeben." +
                                  std::string(kHelpHint));
    return true;
}

} // namespace

bool AsksForStationOutput(const ExportRequest& request) {
    return !request.wavPath.empty() || !request.snTablePath.empty() ||
           !request.spectrumPath.empty() || !request.snPlotPath.empty() ||
           !request.spectrumPlotPath.empty();
}

bool AsksForSamplingOutput(const ExportRequest& request) {
    return !request.samplingTablePath.empty() || !request.samplingPlotPath.empty() ||
           !request.samplingSpectrumPlotPath.empty() || !request.samplingWavPath.empty() ||
           !request.codesPath.empty();
}

measure::SamplingSettings SamplingSettingsOf(const ExportRequest& request) {
    measure::SamplingSettings settings;
    settings.freqHz = request.samplingFreqHz.value_or(request.model.Freq);
    settings.rateItem = request.samplingRateItem;
    settings.timeRangeItem = request.samplingTimeRangeItem;
    settings.antiAlias = request.antiAlias;
    settings.quantised = request.samplingQuantised;
    return settings;
}

ParsedArguments ParseExportArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    ExportRequest& request = parsed.request;
    SetModelDefaults(request.model);
    DeriveConverterValues(request.model);
    OptionReader reader(parsed);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            Refuse(parsed, "Unerwartetes Argument: " + arg + std::string(kHelpHint));
            return parsed;
        }
        // "--name value" or "--name=value".
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const ExportOption* option = FindExportOption(name);
        if (option == nullptr) {
            Refuse(parsed, "Unbekannte Option: " + name + std::string(kHelpHint));
            return parsed;
        }
        const bool takesValue = !option->value.empty();
        std::string value;
        if (equals != std::string::npos) {
            if (!takesValue) {
                Refuse(parsed, "Die Option " + name + " nimmt keinen Wert.");
                return parsed;
            }
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 >= args.size()) {
                Refuse(parsed, "Die Option " + name + " verlangt einen Wert.");
                return parsed;
            }
            value = args[++i];
        }
        if (!reader.Apply(*option, value))
            return parsed;
    }
    parsed.ok = AsksForAnOutput(parsed);
    parsed.request.model.Selection = parsed.request.selection;
    return parsed;
}

} // namespace kvantolab
