#pragma once

// The measuring station's plots painted into plain pixels, and what the tests look at in them.

#include "measure/station.h"
#include "plot/colours.h"
#include "plot/pixel_canvas.h"
#include "tests/plot/measure/block_glyphs.h"

#include <cstdint>

namespace kvantolab::test {

// A picture `margin` pixels wider and higher than the plot, in `background`, with the plot
// painted at its top-left corner.
template <typename Paint>
PixelImage PaintedPixels(int width, int height, int margin, Rgb background, Paint paint) {
    PixelImage image(width + margin, height + margin, background);
    CanvasState state;
    BlockGlyphs glyphs;
    {
        PixelCanvas canvas(image.Surface(), state, glyphs);
        paint(canvas);
    }
    return image;
}

inline Rgb At(const PixelImage& image, int x, int y) {
    const std::uint32_t p =
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)];
    return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
               static_cast<std::uint8_t>(p)};
}

// The model measured once.
inline measure::Measurement Measured(const TSignalModel& model,
                                     measure::DitherKind dither = measure::DitherKind::None) {
    measure::MeasurementStation station;
    return station.Update(model, measure::StationSettings{dither, 0});
}

} // namespace kvantolab::test
