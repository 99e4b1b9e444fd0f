#pragma once

#include "plot/glyph_source.h"
#include "plot/pixel_surface.h"
#include "plot/raster_canvas.h"

#include <vector>

namespace kvantolab {

// A canvas that paints a picture at a whole `scale` into 32-bit pixels, as QPainter paints the
// diagram on an image of that device pixel ratio (kvantolab-export --scale 2): everything but the
// texts by the pixel rules of RasterCanvas, each pixel a scale x scale block of device pixels
// (the cross hatch too, anchored at the picture's corner); the texts from a GlyphSource of that
// scale, whose inks are in device pixels and placed at `scale` times the text's place. The
// surface is in device pixels. Needs nothing but the standard library.
class ScaledPixelCanvas final : public RasterCanvas, private BoxSink {
public:
    ScaledPixelCanvas(const PixelSurface& surface, int scale, CanvasState& state,
                      GlyphSource& glyphs);
    ~ScaledPixelCanvas() override;
    ScaledPixelCanvas(const ScaledPixelCanvas&) = delete;
    ScaledPixelCanvas& operator=(const ScaledPixelCanvas&) = delete;

    void TextOut(int x, int y, std::string_view text) override;
    void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) override;

private:
    void AddPenBox(int left, int top, int right, int bottom) override;
    void FillArea(int left, int top, int right, int bottom, Rgb color, BrushStyle style) override;
    void FlushPenBoxes(Rgb penColor) override;
    // The pixels from (left, top) to (right, bottom), both included, as device pixels.
    void Fill(int left, int top, int right, int bottom, Rgb color) const;

    PixelSurface surface_;
    int scale_;
    GlyphSource& glyphs_;
    std::vector<PixelRect> penBoxes_; // pending pixels in the pen colour
};

} // namespace kvantolab
