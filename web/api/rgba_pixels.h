#pragma once

// The pixels of a picture as a browser's canvas takes them: 4 bytes R, G, B, A each, row by row.

#include "plot/pixel_canvas.h"

#include <cstdint>
#include <vector>

namespace kvantolab::web {

inline void ToRgba(const PixelImage& image, std::vector<std::uint8_t>& rgba) {
    rgba.resize(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rgba[4 * i] = static_cast<std::uint8_t>(p >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(p);
        rgba[4 * i + 3] = 255;
    }
}

} // namespace kvantolab::web
