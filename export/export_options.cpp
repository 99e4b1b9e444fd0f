#include "export/export_options.h"

#include "figures/option_choices.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "model/parse_number.h"
#include "plot/views.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

namespace kvantolab {

namespace {

constexpr std::string_view kQuoteStart = "Ihre Eingabe   ";
constexpr std::string_view kHelpHint = "\nAlle Optionen zeigt:  kvantolab-export --help";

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
        const auto view = std::find_if(kViewNames.begin(), kViewNames.end(),
                                       [&](const ViewName& v) { return Lower(v.name) == name; });
        if (view == kViewNames.end())
            return std::nullopt;
        selection |= view->bit;
        if (comma == std::string::npos)
            return selection;
        start = comma + 1;
    }
}

std::string ViewChoices() {
    std::string choices;
    for (const ViewName& view : kViewNames)
        choices += std::string(view.name) + ", ";
    return choices + "durch Kommas getrennt; oder all, none";
}

struct EntryOption {
    std::string_view name;
    EntryField field;
};
constexpr std::array<EntryOption, 5> kEntryOptions{{
    {"--uo", EntryField::U0},
    {"--us", EntryField::Us},
    {"--f", EntryField::F},
    {"--phi", EntryField::Phi},
    {"--umax", EntryField::Umax},
}};

constexpr std::array<std::string_view, 8> kValueOptions{"--tmax", "--bits",  "--levels", "--views",
                                                        "--png",  "--scale", "--svg",    "--csv"};
constexpr std::array<std::string_view, 6> kFlags{
    "--unipolar", "--no-level-grid", "--no-sample-grid", "--svg-text", "--help", "--version"};

class Reader {
public:
    explicit Reader(ParsedArguments& parsed) : parsed_(parsed), request_(parsed.request) {}

    // Applies one option; `value` is set for the options that take one. False when refused.
    bool Apply(std::string_view name, const std::string& value);
    bool Finish();

private:
    bool Refuse(std::string message) {
        parsed_.error = std::move(message);
        return false;
    }
    bool ApplyResolution(const std::string& value, bool levels);

    ParsedArguments& parsed_;
    ExportRequest& request_;
    int resolutionItem_ = -1;
};

bool Reader::Apply(std::string_view name, const std::string& value) {
    for (const EntryOption& option : kEntryOptions) {
        if (name != option.name)
            continue;
        const EntryOutcome outcome = JudgeEntry(request_.model, option.field, value);
        if (outcome.verdict != EntryVerdict::Accepted)
            return Refuse(TerminalLines(outcome.message));
        return true;
    }
    if (name == "--tmax") {
        const std::optional<Real> ms = ReadNumber(value);
        const int item = ms ? TimeRangeItemOfMilliseconds(*ms) : -1;
        if (item < 0)
            return Refuse(NotAChoice(WithPoints(value), "kein Eintrag der Liste t max (ms)",
                                     TimeRangeChoices()));
        request_.model.Tmax = TmaxOfTimeRangeItem(item);
    } else if (name == "--bits" || name == "--levels") {
        return ApplyResolution(value, name == "--levels");
    } else if (name == "--unipolar") {
        ApplyPolarity(request_.model, false);
    } else if (name == "--views") {
        const std::optional<std::uint8_t> views = ReadViews(value);
        if (!views)
            return Refuse(
                NotAChoice(value, "keine zulässige Auswahl der Ansichten", ViewChoices()));
        request_.selection = *views;
    } else if (name == "--no-level-grid") {
        request_.grids.levelGrid = false;
    } else if (name == "--no-sample-grid") {
        request_.grids.sampleGrid = false;
    } else if (name == "--png") {
        request_.pngPath = value;
    } else if (name == "--scale") {
        const std::optional<Real> scale = ReadNumber(value);
        if (!scale || *scale != std::clamp(std::round(*scale), static_cast<Real>(kMinScale),
                                           static_cast<Real>(kMaxScale)))
            return Refuse(NotAChoice(WithPoints(value), "kein zulässiger Maßstab", "1, 2, 3, 4"));
        request_.scale = static_cast<int>(*scale);
    } else if (name == "--svg") {
        request_.svgPath = value;
    } else if (name == "--svg-text") {
        request_.svgEditableTexts = true;
    } else if (name == "--csv") {
        request_.csvPath = value;
    } else if (name == "--help") {
        request_.help = true;
    } else if (name == "--version") {
        request_.version = true;
    } else {
        return Refuse("Unbekannte Option: " + std::string(name) + std::string(kHelpHint));
    }
    return true;
}

bool Reader::ApplyResolution(const std::string& value, bool levels) {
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

bool Reader::Finish() {
    if (request_.help || request_.version)
        return true;
    if (request_.pngPath.empty() && request_.svgPath.empty() && request_.csvPath.empty())
        return Refuse("Keine Ausgabe gewählt: bitte --png, --svg oder --csv angeben." +
                      std::string(kHelpHint));
    return true;
}

bool TakesValue(std::string_view name) {
    for (const EntryOption& option : kEntryOptions)
        if (name == option.name)
            return true;
    return std::find(kValueOptions.begin(), kValueOptions.end(), name) != kValueOptions.end();
}

} // namespace

ParsedArguments ParseExportArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    ExportRequest& request = parsed.request;
    SetModelDefaults(request.model);
    DeriveConverterValues(request.model);
    Reader reader(parsed);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            parsed.error = "Unerwartetes Argument: " + arg + std::string(kHelpHint);
            return parsed;
        }
        // "--name value" or "--name=value".
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            if (std::find(kFlags.begin(), kFlags.end(), name) != kFlags.end()) {
                parsed.error = "Die Option " + name + " nimmt keinen Wert.";
                return parsed;
            }
            value = arg.substr(equals + 1);
        } else if (TakesValue(name)) {
            if (i + 1 >= args.size()) {
                parsed.error = "Die Option " + name + " verlangt einen Wert.";
                return parsed;
            }
            value = args[++i];
        }
        if (!reader.Apply(name, value))
            return parsed;
    }
    parsed.ok = reader.Finish();
    parsed.request.model.Selection = parsed.request.selection;
    return parsed;
}

} // namespace kvantolab
