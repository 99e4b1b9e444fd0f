/*
 * Fixes the palette as red, green and blue bytes known at compile time; CanvasState starts with
 * its black pen and white brush, and the time panels are filled with its sky blue.
 */
#pragma once

#include <cstdint>

namespace kvantolab {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kOrange{255, 120, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
// Half intensity; green at the full 255 is kLime.
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kFuchsia{255, 0, 255};
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kSkyBlue{166, 202, 240};
inline constexpr Rgb kMoneyGreen{192, 220, 192};
inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};

} // namespace kvantolab
