/*
 * Paints texts and panels directly into 32-bit pixels, and provides an image that owns such
 * pixels. The coverage of the glyphs comes from the GlyphSource. Texts and panels flush pending
 * line work first, so that it lands underneath them.
 */
#include "plot/pixel_canvas.h"

#include "plot/panel_boxes.h"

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
    // A text at x = 10 with an advance of 30 leaves the position at 40.
    State().position = Point{x + ink.advance, y};
}

void PixelCanvas::Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) {
    if (width <= 0 || height <= 0)
        return;
    Flush();
    const PixelSurface& surface = *Surface();
    ForEachPanelBox(x, y, width, height, fill, [&](int l, int t, int r, int b, Rgb colour) {
        surface.Fill(l, t, r, b, colour);
    });
    if (!caption.empty())
        surface.Ink(x, y, glyphs_.Caption(caption, width, height));
}

PixelImage::PixelImage(int width, int height, Rgb background, PixelLayout layout)
    : width(width), height(height), layout(layout),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
             PixelOf(background, layout)) {}

// The surface points into `pixels`, so the image must outlive it and the vector must not
// reallocate meanwhile.
PixelSurface PixelImage::Surface() {
    return PixelSurface(pixels.data(), width, {0, 0, width - 1, height - 1}, {}, layout);
}

} // namespace kvantolab
