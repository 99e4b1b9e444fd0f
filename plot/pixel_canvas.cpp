#include "plot/pixel_canvas.h"

namespace kvantolab {

PixelCanvas::PixelCanvas(const PixelSurface& surface, CanvasState& state, GlyphSource& glyphs)
    : RasterCanvas(state), glyphs_(glyphs) {
    UseSurface(surface, nullptr);
}

PixelCanvas::~PixelCanvas() {
    Flush(); // the end point of a last wide line
}

void PixelCanvas::TextOut(int x, int y, std::string_view text) {
    Flush();
    const TextInk& ink = glyphs_.Text(text);
    Surface()->Ink(x, y, ink);
    State().position = Point{x + ink.advance, y};
}

void PixelCanvas::Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) {
    if (width <= 0 || height <= 0)
        return;
    Flush();
    const PixelSurface& surface = *Surface();
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    surface.Fill(x, y, right, bottom, fill);
    // The bevel's dark sides go over the ends of its light ones.
    surface.Fill(x, y, right, y, kWhite);
    surface.Fill(x, y, x, bottom, kWhite);
    surface.Fill(x, bottom, right, bottom, kGrey);
    surface.Fill(right, y, right, bottom, kGrey);
    if (!caption.empty())
        surface.Ink(x, y, glyphs_.Caption(caption, width, height));
}

PixelImage::PixelImage(int width, int height, Rgb background)
    : width(width), height(height),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
             PixelOf(background)) {}

PixelSurface PixelImage::Surface() {
    return PixelSurface(pixels.data(), width, {0, 0, width - 1, height - 1});
}

} // namespace kvantolab
