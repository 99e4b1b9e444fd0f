/*
 * Carries one option at a time into the request. Options that IsLinkSetting names go to settings_;
 * of the rest, flags and most file paths are stored straight away, while numbers, words from a
 * list and plot files have an Apply method of their own that stores a value only after it has
 * passed. The result is true when the option was taken; on false the caller finds the message in
 * the error of the parsed arguments.
 */
#include "export/option_reader.h"

#include "export/station_choices.h"
#include "model/sampling_entry.h"
#include "tables/option_choices.h"
#include "tables/option_refusals.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvantolab {

bool OptionReader::Apply(const ExportOption& option, const std::string& value) {
    // These options are finished here and do not reach the switch. After each accepted one the
    // dither kind is looked up anew from ditherItem, whichever setting it was, so the two agree;
    // ditherItem has to be a valid index into kDitherChoices.
    if (IsLinkSetting(option.kind)) {
        std::optional<std::string> refusal = settings_.Apply(option, value);
        if (refusal)
            return Refuse(std::move(*refusal));
        // The station computes with the kind of the dither the settings hold.
        request_.dither = kDitherChoices[static_cast<std::size_t>(request_.ditherItem)].value;
        return true;
    }
    switch (option.kind) {
    case OptionKind::PngFile:
        request_.pngPath = value;
        return true;
    case OptionKind::Scale:
        return ApplyScale(value);
    case OptionKind::SvgFile:
        request_.svgPath = value;
        return true;
    case OptionKind::SvgText:
        request_.svgEditableTexts = true;
        return true;
    case OptionKind::CsvFile:
        request_.csvPath = value;
        return true;
    case OptionKind::SpreadsheetFile:
        request_.spreadsheetPath = value;
        return true;
    case OptionKind::WavSource:
        return ApplyWavSource(value);
    case OptionKind::WavBoost:
        return ApplyWavBoost(value);
    case OptionKind::WavFile:
        request_.wavPath = value;
        return true;
    case OptionKind::SnTableFile:
        request_.snTablePath = value;
        return true;
    case OptionKind::SpectrumFile:
        request_.spectrumPath = value;
        return true;
    // Plot files are checked for their ending because it picks the format; with --png and --svg
    // the option itself does, so those paths are stored unchecked.
    case OptionKind::SnPlotFile:
        return ApplyPlotFile(value, request_.snPlotPath);
    case OptionKind::SpectrumPlotFile:
        return ApplyPlotFile(value, request_.spectrumPlotPath);
    case OptionKind::SamplingFrequency:
        return ApplySamplingFrequency(value);
    case OptionKind::SamplingRate:
        return ApplySamplingRate(value);
    case OptionKind::SamplingTimeRange:
        return ApplySamplingTimeRange(value);
    case OptionKind::AntiAlias:
        request_.antiAlias = true;
        return true;
    case OptionKind::SamplingQuantised:
        request_.samplingQuantised = true;
        return true;
    case OptionKind::SamplingTableFile:
        request_.samplingTablePath = value;
        return true;
    case OptionKind::SamplingPlotFile:
        return ApplyPlotFile(value, request_.samplingPlotPath);
    case OptionKind::SamplingSpectrumPlotFile:
        return ApplyPlotFile(value, request_.samplingSpectrumPlotPath);
    case OptionKind::SamplingWavFile:
        request_.samplingWavPath = value;
        return true;
    case OptionKind::SamplingSource:
        return ApplySamplingSource(value);
    case OptionKind::CodesFile:
        request_.codesPath = value;
        return true;
    case OptionKind::Help:
        request_.help = true;
        return true;
    case OptionKind::Version:
        request_.version = true;
        return true;
    case OptionKind::Link:
        request_.link = true;
        return true;
    // The address the QR code needs may follow in a later option, so its absence is judged only
    // after the whole command line has been read.
    case OptionKind::QrFile:
        request_.qrPath = value;
        return true;
    case OptionKind::LinkBase:
        request_.linkBase = value;
        return true;
    default:
        return true;
    }
    return true;
}

// The choices in the message are typed out, so they have to follow kMinScale and kMaxScale when
// those change.
bool OptionReader::ApplyScale(const std::string& value) {
    const std::optional<Real> scale = ReadOptionNumber(value);
    // Rounding and clamping leave only a whole number within the bounds unchanged, so one
    // comparison tests both: 3 passes, 2.5 is rounded to 3 and differs, 5 is clamped to 4 and
    // differs.
    if (!scale || *scale != std::clamp(std::round(*scale), static_cast<Real>(kMinScale),
                                       static_cast<Real>(kMaxScale)))
        return Refuse(NotAChoice(WithPoints(value), "kein zulässiger Maßstab", "1, 2, 3, 4"));
    request_.scale = static_cast<int>(*scale);
    return true;
}

bool OptionReader::ApplySamplingTimeRange(const std::string& value) {
    const std::optional<Real> ms = ReadOptionNumber(value);
    // Text that is no number and a number missing from the list both end as -1, so they share the
    // message that names the choices.
    const int item = ms ? TimeRangeItemOfMilliseconds(*ms) : -1;
    if (item < 0)
        return Refuse(
            NotAChoice(WithPoints(value), "kein Eintrag der Liste t max (ms)", TimeRangeChoices()));
    // The request keeps the position in the list, not the milliseconds.
    request_.samplingTimeRangeItem = item;
    return true;
}

// The judging function takes the raw text, so there is no ReadOptionNumber step here. Any verdict
// but Accepted refuses, and entry.hz is used only after that test.
bool OptionReader::ApplySamplingFrequency(const std::string& value) {
    const SamplingFrequencyEntry entry = JudgeSamplingFrequency(value);
    if (entry.outcome.verdict != EntryVerdict::Accepted)
        return Refuse(TerminalLines(entry.outcome.message));
    // Giving the optional a value is what stops SamplingSettingsOf from falling back to the
    // signal's frequency.
    request_.samplingFreqHz = entry.hz;
    return true;
}

// Works like the time range, but with the value taken in kHz: 10 looks for the item of 10 kHz, and
// the item is what gets stored.
bool OptionReader::ApplySamplingRate(const std::string& value) {
    const std::optional<Real> khz = ReadOptionNumber(value);
    const int item = khz ? SamplingRateItemOfKilohertz(*khz) : -1;
    if (item < 0)
        return Refuse(NotAChoice(WithPoints(value), "kein Eintrag der Liste f_abt (kHz)",
                                 SamplingRateChoices()));
    request_.samplingRateItem = item;
    return true;
}

// The value is a word, so the message quotes it as typed, without the WithPoints that the numeric
// options use.
bool OptionReader::ApplySamplingSource(const std::string& value) {
    const std::optional<measure::SamplingSource> source = SamplingSourceOfWord(value);
    if (!source)
        return Refuse(NotAChoice(value, "keine zulässige Quelle der WAV-Datei der Abtastung",
                                 SamplingSourceWords()));
    request_.samplingSource = *source;
    return true;
}

// Chooses the clip for --wav only; the sampling's WAV file has its own source, so the two can
// differ in one run.
bool OptionReader::ApplyWavSource(const std::string& value) {
    const std::optional<measure::SoundSource> source = SoundSourceOfWord(value);
    if (!source)
        return Refuse(
            NotAChoice(value, "keine zulässige Quelle der WAV-Datei", SoundSourceWords()));
    request_.wavSource = *source;
    return true;
}

bool OptionReader::ApplyWavBoost(const std::string& value) {
    const std::optional<Real> boost = ReadOptionNumber(value);
    // Testing boost inside the predicate lets an unreadable number match no choice and reach the
    // same refusal as a number outside the list. The comparison is exact and the choices are whole
    // numbers, so 19.5 is refused and not rounded.
    const auto chosen = std::find_if(kWavBoostChoices.begin(), kWavBoostChoices.end(),
                                     [&](int choice) { return boost && *boost == choice; });
    if (chosen == kWavBoostChoices.end())
        return Refuse(
            NotAChoice(WithPoints(value), "keine zulässige Anhebung (dB)", WavBoostWords()));
    // Taken from the list and not from the parsed Real, so no conversion is needed.
    request_.wavBoostDb = *chosen;
    return true;
}

// The path parameter is the request's field for the plot in question, which lets four options
// share this check; a refusal leaves the field as it was.
bool OptionReader::ApplyPlotFile(const std::string& value, std::string& path) {
    // Judged while the options are read, so a wrong ending is refused before anything is computed,
    // and main only has to tell SVG from PNG.
    if (!PictureFormatOfPath(value))
        return Refuse("Die Datei " + value +
                      " hat weder die Endung .png noch .svg: das Bild wird als PNG oder SVG "
                      "geschrieben.");
    path = value;
    return true;
}

} // namespace kvantolab
