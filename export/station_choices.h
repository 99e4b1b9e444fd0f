#pragma once

// The values the measuring station's options of kvantolab-export take: the clip of the WAV
// file, the error's boost and the dither, and the clip of the sampling's WAV file, each by the
// word or number the command line uses.

#include "measure/dither.h"
#include "measure/sampling.h"
#include "measure/sound_clips.h"
#include "tables/option_choices.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kvantolab {

// A value of an option and the word the command line gives it.
template <typename Value> struct WordChoice {
    std::string_view word;
    Value value;
};

inline constexpr std::array<WordChoice<measure::SoundSource>, 3> kSoundSourceChoices{{
    {"signal", measure::SoundSource::Signal},
    {"quantised", measure::SoundSource::Quantised},
    {"error", measure::SoundSource::Error},
}};
inline constexpr measure::SoundSource kDefaultSoundSource = measure::SoundSource::Quantised;

// By the items of the settings' dither (tables/option_choices.h).
inline constexpr std::array<WordChoice<measure::DitherKind>, 3> kDitherChoices{{
    {kDitherWords[0], measure::DitherKind::None},
    {kDitherWords[1], measure::DitherKind::Rectangular},
    {kDitherWords[2], measure::DitherKind::Triangular},
}};

inline constexpr std::array<WordChoice<measure::SamplingSource>, 2> kSamplingSourceChoices{{
    {"signal", measure::SamplingSource::Original},
    {"sampled", measure::SamplingSource::Sampled},
}};
inline constexpr measure::SamplingSource kDefaultSamplingSource = measure::SamplingSource::Sampled;

// The boosts of the error's clip in dB, as the Messplatz offers them.
inline constexpr std::array<int, 3> kWavBoostChoices{0, 20, 40};

std::optional<measure::SoundSource> SoundSourceOfWord(std::string_view word);
std::optional<measure::SamplingSource> SamplingSourceOfWord(std::string_view word);
std::string_view WordOf(measure::SoundSource source);
std::string_view WordOf(measure::SamplingSource source);
std::string_view WordOf(measure::DitherKind kind);

// "signal, quantised, error"; "0, 20, 40" (the dither's in tables/option_choices.h).
std::string SoundSourceWords();
std::string SamplingSourceWords(); // "signal, sampled"
std::string WavBoostWords();

// The kind of picture a plot file gets from its name's ending, case ignored.
enum class PictureFormat { Png, Svg };
std::optional<PictureFormat> PictureFormatOfPath(std::string_view path);

} // namespace kvantolab
