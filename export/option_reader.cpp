#include "export/option_reader.h"

#include "export/station_choices.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/parse_number.h"
#include "model/sampling_entry.h"
#include "plot/views.h"
#include "tables/option_choices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

namespace kvantolab {

namespace {

constexpr std::string_view kQuoteStart = "Ihre Eingabe   ";

// The message boxes break their lines with a carriage return; a terminal wants a line feed.
std::string TerminalLines(std::string message) {
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

// The working copy of a typed number, as the entry fields make it: every comma is a point.
std::string WithPoints(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::optional<Real> ReadNumber(const std::string& text) {
    const ParseResult read = ParseNumber(WithPoints(text));
    if (read.status != ParseStatus::Number || read.position != 0)
        return std::nullopt;
    return read.value;
}

// The item of the t max list that `value` names, or -1.
int TimeRangeItemOfText(const std::string& value) {
    const std::optional<Real> ms = ReadNumber(value);
    return ms ? TimeRangeItemOfMilliseconds(*ms) : -1;
}

std::string NotAChoice(std::string_view text, std::string_view what, std::string_view choices) {
    return std::string(kQuoteStart) + std::string(text) + "   ist " + std::string(what) +
           "!\nZulässig: " + std::string(choices);
}

// The item of the resolution lists whose bit count (or level count) the text names, or -1.
int ResolutionItemOf(const std::string& text, bool levels) {
    const std::optional<Real> value = ReadNumber(text);
    if (!value)
        return -1;
    for (std::size_t item = 0; item < kResolutions.size(); ++item) {
        const Real choice = levels ? static_cast<Real>(kResolutions[item].levels)
                                   : static_cast<Real>(kResolutions[item].bits);
        if (*value == choice)
            return static_cast<int>(item);
    }
    return -1;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::uint8_t> ReadViews(std::string_view text) {
    const std::string all = Lower(Trimmed(text));
    if (all == "all")
        return kAllViews;
    if (all == "none")
        return std::uint8_t{0};
    std::uint8_t selection = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = all.find(',', start);
        const std::string name = Trimmed(std::string_view(all).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        const auto view = std::find_if(kViews.begin(), kViews.end(),
                                       [&](const View& v) { return Lower(v.name) == name; });
        if (view == kViews.end())
            return std::nullopt;
        selection |= view->bit;
        if (comma == std::string::npos)
            return selection;
        start = comma + 1;
    }
}

std::string ViewChoices() {
    std::string choices;
    for (const View& view : kViews)
        choices += std::string(view.name) + ", ";
    return choices + "durch Kommas getrennt; oder all, none";
}

} // namespace

bool OptionReader::Apply(const ExportOption& option, const std::string& value) {
    switch (option.kind) {
    case OptionKind::Entry:
        return ApplyEntry(option.field, value);
    case OptionKind::TimeRange:
        return ApplyTimeRange(value);
    case OptionKind::BitCount:
    case OptionKind::LevelCount:
        return ApplyResolution(value, option.kind == OptionKind::LevelCount);
    case OptionKind::Unipolar:
        ApplyPolarity(request_.model, false);
        return true;
    case OptionKind::Views:
        return ApplyViews(value);
    case OptionKind::NoLevelGrid:
        request_.grids.levelGrid = false;
        return true;
    case OptionKind::NoSampleGrid:
        request_.grids.sampleGrid = false;
        return true;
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
    case OptionKind::Dither:
        return ApplyDither(value);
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
    }
    return true;
}

bool OptionReader::ApplyEntry(EntryField field, const std::string& value) {
    const EntryOutcome outcome = JudgeEntry(request_.model, field, value);
    if (outcome.verdict != EntryVerdict::Accepted)
        return Refuse(TerminalLines(outcome.message));
    return true;
}

bool OptionReader::ApplyTimeRange(const std::string& value) {
    const std::optional<Real> ms = ReadNumber(value);
    const int item = ms ? TimeRangeItemOfMilliseconds(*ms) : -1;
    if (item < 0)
        return Refuse(
            NotAChoice(WithPoints(value), "kein Eintrag der Liste t max (ms)", TimeRangeChoices()));
    request_.model.Tmax = TmaxOfTimeRangeItem(item);
    return true;
}

bool OptionReader::ApplySamplingTimeRange(const std::string& value) {
    const int item = TimeRangeItemOfText(value);
    if (item < 0)
        return Refuse(
            NotAChoice(WithPoints(value), "kein Eintrag der Liste t max (ms)", TimeRangeChoices()));
    request_.samplingTimeRangeItem = item;
    return true;
}

bool OptionReader::ApplySamplingFrequency(const std::string& value) {
    const SamplingFrequencyEntry entry = JudgeSamplingFrequency(value);
    if (entry.outcome.verdict != EntryVerdict::Accepted)
        return Refuse(TerminalLines(entry.outcome.message));
    request_.samplingFreqHz = entry.hz;
    return true;
}

bool OptionReader::ApplySamplingRate(const std::string& value) {
    const std::optional<Real> khz = ReadNumber(value);
    const int item = khz ? SamplingRateItemOfKilohertz(*khz) : -1;
    if (item < 0)
        return Refuse(NotAChoice(WithPoints(value), "kein Eintrag der Liste f_abt (kHz)",
                                 SamplingRateChoices()));
    request_.samplingRateItem = item;
    return true;
}

bool OptionReader::ApplySamplingSource(const std::string& value) {
    const std::optional<measure::SamplingSource> source = SamplingSourceOfWord(value);
    if (!source)
        return Refuse(NotAChoice(value, "keine zulässige Quelle der WAV-Datei der Abtastung",
                                 SamplingSourceWords()));
    request_.samplingSource = *source;
    return true;
}

bool OptionReader::ApplyResolution(const std::string& value, bool levels) {
    const int item = ResolutionItemOf(value, levels);
    if (item < 0)
        return levels
                   ? Refuse(NotAChoice(WithPoints(value),
                                       "keine zulässige Anzahl möglicher Signalwerte",
                                       LevelCountChoices()))
                   : Refuse(NotAChoice(WithPoints(value), "keine zulässige Wandler-Auflösung (Bit)",
                                       BitCountChoices()));
    if (resolutionItem_ >= 0 && resolutionItem_ != item)
        return Refuse("--bits und --levels nennen verschiedene Auflösungen: " +
                      std::to_string(kResolutions[resolutionItem_].bits) + " Bit sind " +
                      std::to_string(kResolutions[resolutionItem_].levels) +
                      " mögliche Signalwerte.");
    resolutionItem_ = item;
    if (levels)
        ApplyLevelCount(request_.model, kResolutions[item].levels);
    else
        ApplyBitCount(request_.model, kResolutions[item].bits);
    return true;
}

bool OptionReader::ApplyViews(const std::string& value) {
    const std::optional<std::uint8_t> views = ReadViews(value);
    if (!views)
        return Refuse(NotAChoice(value, "keine zulässige Auswahl der Ansichten", ViewChoices()));
    request_.selection = *views;
    return true;
}

bool OptionReader::ApplyScale(const std::string& value) {
    const std::optional<Real> scale = ReadNumber(value);
    if (!scale || *scale != std::clamp(std::round(*scale), static_cast<Real>(kMinScale),
                                       static_cast<Real>(kMaxScale)))
        return Refuse(NotAChoice(WithPoints(value), "kein zulässiger Maßstab", "1, 2, 3, 4"));
    request_.scale = static_cast<int>(*scale);
    return true;
}

bool OptionReader::ApplyDither(const std::string& value) {
    const std::optional<measure::DitherKind> dither = DitherOfWord(value);
    if (!dither)
        return Refuse(NotAChoice(value, "keine zulässige Art von Dither", DitherWords()));
    request_.dither = *dither;
    return true;
}

bool OptionReader::ApplyWavSource(const std::string& value) {
    const std::optional<measure::SoundSource> source = SoundSourceOfWord(value);
    if (!source)
        return Refuse(
            NotAChoice(value, "keine zulässige Quelle der WAV-Datei", SoundSourceWords()));
    request_.wavSource = *source;
    return true;
}

bool OptionReader::ApplyWavBoost(const std::string& value) {
    const std::optional<Real> boost = ReadNumber(value);
    const auto chosen = std::find_if(kWavBoostChoices.begin(), kWavBoostChoices.end(),
                                     [&](int choice) { return boost && *boost == choice; });
    if (chosen == kWavBoostChoices.end())
        return Refuse(
            NotAChoice(WithPoints(value), "keine zulässige Anhebung (dB)", WavBoostWords()));
    request_.wavBoostDb = *chosen;
    return true;
}

bool OptionReader::ApplyPlotFile(const std::string& value, std::string& path) {
    if (!PictureFormatOfPath(value))
        return Refuse("Die Datei " + value +
                      " hat weder die Endung .png noch .svg: das Bild wird als PNG oder SVG "
                      "geschrieben.");
    path = value;
    return true;
}

} // namespace kvantolab
