/*
 * Turns the command line into an ExportRequest: the model starts from its defaults, an
 * OptionReader applies the options over them, and a last check decides whether the run has
 * anything to do. A refusal travels as a message in the result with ok left false, so a caller
 * must look at ok before using the request. The two predicates on station and sampling outputs
 * serve that check and also main, which asks them again to decide what to compute.
 */
#include "export/export_options.h"

#include "export/option_reader.h"
#include "model/converter.h"
#include "tables/option_arguments.h"
#include "tables/option_refusals.h"

#include <string_view>

namespace kvantolab {

namespace {

bool Refuse(ParsedArguments& parsed, std::string message) {
    parsed.error = std::move(message);
    return false;
}

// A run must write something, unless it only asks for the help or the version.
bool AsksForAnOutput(ParsedArguments& parsed) {
    const ExportRequest& request = parsed.request;
    if (request.help || request.version)
        return true;
    // A QR path alone satisfies the output check below, so the missing address needs a check of
    // its own.
    if (!request.qrPath.empty() && request.linkBase.empty())
        return Refuse(parsed, "Die Option --qr verlangt --link-base URL: ein QR-Code braucht "
                              "die ganze Adresse der Seite.");
    if (request.pngPath.empty() && request.svgPath.empty() && request.csvPath.empty() &&
        request.spreadsheetPath.empty() && !AsksForStationOutput(request) && !request.link &&
        request.qrPath.empty() && !AsksForSamplingOutput(request))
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
    // The fallback is read from the finished model, so the signal's frequency may be given before
    // or after the sampling options.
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
    // Apply leaves its message in parsed.error; the lambda hands it on as the refusal, and nullopt
    // lets the reading go on.
    const std::optional<std::string> refusal =
        ReadOptionArguments(args, [&](const ExportOption& option, const std::string& value) {
            return reader.Apply(option, value) ? std::nullopt
                                               : std::optional<std::string>(parsed.error);
        });
    if (refusal) {
        parsed.error = *refusal;
        return parsed;
    }
    parsed.ok = AsksForAnOutput(parsed);
    // The views are gathered in the request beside the model, so the model's copy is set once,
    // after the last option.
    parsed.request.model.Selection = parsed.request.selection;
    return parsed;
}

} // namespace kvantolab
