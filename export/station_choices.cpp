/*
 * Translates between the command line's words and the station's values by linear search through
 * the constant choice lists, and joins those lists for display. Both directions and the joined
 * texts read the same lists, so a new row reaches all of them. A failed search shows as an empty
 * optional or an empty word, which the caller has to check.
 */
#include "export/station_choices.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace kvantolab {

namespace {

// The items' texts, separated by ", ".
template <typename Items, typename Text> std::string CommaList(const Items& items, Text text) {
    // The separator goes in front of an item once the list has text, so none trails: "0", then "0,
    // 20", then "0, 20, 40".
    std::string list;
    for (const auto& item : items)
        list += (list.empty() ? "" : ", ") + text(item);
    return list;
}

template <typename Choices> std::string Words(const Choices& choices) {
    return CommaList(choices, [](const auto& choice) { return std::string(choice.word); });
}

// The value of a word, the case counting.
template <typename Value, std::size_t N>
std::optional<Value> ValueOfWord(const std::array<WordChoice<Value>, N>& choices,
                                 std::string_view word) {
    for (const WordChoice<Value>& choice : choices)
        if (choice.word == word)
            return choice.value;
    return std::nullopt;
}

// The word of a value; empty for a value that has none.
template <typename Value, std::size_t N>
std::string_view WordOfValue(const std::array<WordChoice<Value>, N>& choices, Value value) {
    for (const WordChoice<Value>& choice : choices)
        if (choice.value == value)
            return choice.word;
    return {};
}

// Only `text` is lowered, so `ending` has to be given in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Guards the subtraction below, which would wrap round for a text shorter than the ending.
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
        // undefined.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace

std::optional<measure::SoundSource> SoundSourceOfWord(std::string_view word) {
    return ValueOfWord(kSoundSourceChoices, word);
}

// "signal" is a word in both lists: here it means Original, in SoundSourceOfWord it means Signal.
std::optional<measure::SamplingSource> SamplingSourceOfWord(std::string_view word) {
    return ValueOfWord(kSamplingSourceChoices, word);
}

std::string_view WordOf(measure::SamplingSource source) {
    return WordOfValue(kSamplingSourceChoices, source);
}

std::string_view WordOf(measure::SoundSource source) {
    return WordOfValue(kSoundSourceChoices, source);
}

std::string_view WordOf(measure::DitherKind kind) {
    return WordOfValue(kDitherChoices, kind);
}

std::string SoundSourceWords() {
    return Words(kSoundSourceChoices);
}

std::string SamplingSourceWords() {
    return Words(kSamplingSourceChoices);
}

std::string WavBoostWords() {
    return CommaList(kWavBoostChoices, [](int boost) { return std::to_string(boost); });
}

// Only the last ending counts: "a.png.svg" is an SVG, and "plot.PNG" a PNG. The file itself is not
// looked at.
std::optional<PictureFormat> PictureFormatOfPath(std::string_view path) {
    if (EndsWithIgnoringCase(path, ".png"))
        return PictureFormat::Png;
    if (EndsWithIgnoringCase(path, ".svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

} // namespace kvantolab
