/*
 * Turns the model's lists into the texts that name an option's choices, and a typed value back
 * into a list position or a set of view bits. Time ranges are compared and printed through the
 * same whole count of tenths, so both directions agree on each item. A value that matches nothing
 * comes back as -1 or as an empty optional, not as the nearest item.
 */
#include "tables/option_choices.h"

#include "model/admissible_values.h"
#include "model/real_math.h"
#include "model/sampling_rates.h"
#include "plot/views.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace kvantolab {

namespace {

// The samples of an item's time range: t max in tenths of a millisecond.
long long TenthsOfItem(int item) {
    // Rounding gives a whole number even if the product carries a binary error: 0.0005 times 10000
    // becomes exactly 5.
    return RoundToInt64(TmaxOfTimeRangeItem(item) * 10000);
}

template <typename Text> std::string Joined(int count, Text text) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            joined += ", ";
        joined += text(i);
    }
    return joined;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The inner cast keeps bytes above 127 from reaching tolower as negative values, which would
    // be undefined.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of blanks only must leave here, since substr throws for a start of npos.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

// "u, U3" is cut at the comma into "u" and "u3", and their bits are joined. "all" and "none" count
// only as the whole text. An empty name, as in "U,,U3", refuses the whole list; a repeated name
// just sets its bit again.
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
        // Must come before the next start is computed: npos + 1 wraps to 0, and the list would be
        // read again without end.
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

// The names follow the order of kViews, not the order typed: "U3,U" comes back as "U,U3".
std::string ViewsText(std::uint8_t selection) {
    if (selection == 0)
        return "none";
    if (selection == kAllViews)
        return "all";
    std::string names;
    for (const View& view : kViews) {
        if ((selection & view.bit) == 0)
            continue;
        if (!names.empty())
            names += ',';
        names += view.name;
    }
    return names;
}

int TimeRangeItemOfMilliseconds(Real ms) {
    // The comparison is exact, without tolerance: 0.5 finds the item of 5 tenths, 0.51 finds none.
    for (int item = 0; item < kTimeRangeItemCount; ++item)
        if (ms == static_cast<Real>(TenthsOfItem(item)) / 10)
            return item;
    return -1;
}

std::string TimeRangeItemText(int item) {
    const long long tenths = TenthsOfItem(item);
    std::string text = std::to_string(tenths / 10);
    // One digit is enough for the remainder: 5 tenths give "0.5", 10 tenths give "1".
    if (tenths % 10 != 0) {
        text += '.';
        text += std::to_string(tenths % 10);
    }
    return text;
}

int SamplingRateItemOfKilohertz(Real khz) {
    for (std::size_t item = 0; item < kSamplingRates.size(); ++item)
        if (khz == static_cast<Real>(kSamplingRates[item].hz) / 1000)
            return static_cast<int>(item);
    return -1;
}

std::string SamplingRateChoices() {
    return Joined(static_cast<int>(kSamplingRates.size()), [](int i) {
        return std::string(kSamplingRates[static_cast<std::size_t>(i)].text);
    });
}

std::string TimeRangeChoices() {
    return Joined(kTimeRangeItemCount, TimeRangeItemText);
}

std::string BitCountChoices() {
    return Joined(static_cast<int>(kResolutions.size()),
                  [](int i) { return std::to_string(kResolutions[i].bits); });
}

std::string LevelCountChoices() {
    return Joined(static_cast<int>(kResolutions.size()),
                  [](int i) { return std::to_string(kResolutions[i].levels); });
}

int DitherItemOfWord(std::string_view word) {
    for (std::size_t item = 0; item < kDitherWords.size(); ++item)
        if (kDitherWords[item] == word)
            return static_cast<int>(item);
    return -1;
}

std::string DitherWords() {
    return Joined(static_cast<int>(kDitherWords.size()),
                  [](int i) { return std::string(kDitherWords[static_cast<std::size_t>(i)]); });
}

} // namespace kvantolab
