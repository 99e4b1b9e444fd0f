#pragma once

// The pixels of a picture as a browser's canvas takes them: 4 bytes R, G, B, A each, row by row.

#include "plot/pixel_canvas.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace kvantolab::web {

// The bytes of a picture painted in PixelLayout::Rgba, as they lie in memory.
inline const std::uint8_t* RgbaBytes(const PixelImage& image) {
    static_assert(std::endian::native == std::endian::little,
                  "PixelLayout::Rgba is the bytes R, G, B, A on a little-endian machine");
    return reinterpret_cast<const std::uint8_t*>(image.pixels.data());
}

// A copy of a picture's pixels in those bytes.
inline void ToRgba(const PixelImage& image, std::vector<std::uint8_t>& rgba) {
    const int redShift = image.layout == PixelLayout::Argb ? 16 : 0;
    rgba.resize(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rgba[4 * i] = static_cast<std::uint8_t>(p >> redShift);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(p >> (16 - redShift));
        rgba[4 * i + 3] = 255;
    }
}

} // namespace kvantolab::web
