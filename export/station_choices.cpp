#include "export/station_choices.h"

#include <algorithm>
#include <cctype>

namespace kvantolab {

namespace {

template <typename Choices> std::string Words(const Choices& choices) {
    std::string words;
    for (const auto& choice : choices)
        words += (words.empty() ? "" : ", ") + std::string(choice.word);
    return words;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace

std::optional<measure::SoundSource> SoundSourceOfWord(std::string_view word) {
    for (const SoundSourceChoice& choice : kSoundSourceChoices)
        if (choice.word == word)
            return choice.source;
    return std::nullopt;
}

std::optional<measure::DitherKind> DitherOfWord(std::string_view word) {
    for (const DitherChoice& choice : kDitherChoices)
        if (choice.word == word)
            return choice.kind;
    return std::nullopt;
}

std::string_view WordOf(measure::SoundSource source) {
    for (const SoundSourceChoice& choice : kSoundSourceChoices)
        if (choice.source == source)
            return choice.word;
    return {};
}

std::string_view WordOf(measure::DitherKind kind) {
    for (const DitherChoice& choice : kDitherChoices)
        if (choice.kind == kind)
            return choice.word;
    return {};
}

std::string SoundSourceWords() {
    return Words(kSoundSourceChoices);
}

std::string DitherWords() {
    return Words(kDitherChoices);
}

std::string WavBoostWords() {
    std::string words;
    for (const int boost : kWavBoostChoices)
        words += (words.empty() ? "" : ", ") + std::to_string(boost);
    return words;
}

std::optional<PictureFormat> PictureFormatOfPath(std::string_view path) {
    if (EndsWithIgnoringCase(path, ".png"))
        return PictureFormat::Png;
    if (EndsWithIgnoringCase(path, ".svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

} // namespace kvantolab
