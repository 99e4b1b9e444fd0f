#pragma once

#include "plot/glyph_source.h"
#include "plot/pixel_surface.h"
#include "plot/raster_canvas.h"

#include <cstdint>
#include <vector>

namespace kvantolab {

// A canvas that paints into 32-bit pixels by the pixel rules of RasterCanvas, texts from a
// GlyphSource in black. Needs nothing but the standard library.
class PixelCanvas final : public RasterCanvas {
public:
    PixelCanvas(const PixelSurface& surface, CanvasState& state, GlyphSource& glyphs);
    ~PixelCanvas() override;
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    void TextOut(int x, int y, std::string_view text) override;
    void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) override;

private:
    GlyphSource& glyphs_;
};

// A picture of its own: width x height pixels, row by row, each 0xffRRGGBB or as `layout` holds
// its colour.
struct PixelImage {
    PixelImage(int width, int height, Rgb background, PixelLayout layout = PixelLayout::Argb);
    PixelSurface Surface();

    int width;
    int height;
    PixelLayout layout;
    std::vector<std::uint32_t> pixels;
};

} // namespace kvantolab
