#include "web/plots/plot_pixels.h"

#include "web/api/rgba_pixels.h"
#include "web/plots/plot_glyphs.h"

#include "plot/pixel_canvas.h"
#include "plot/scaled_pixel_canvas.h"

namespace kvantolab::web {

void PaintPlotPixels(PictureSize size, int scale, const std::function<void(Canvas&)>& paint,
                     std::vector<std::uint8_t>& rgba) {
    // White underneath, as the exported image is filled before the plot is painted on it.
    PixelImage image(size.width * scale, size.height * scale, kWhite);
    CanvasState state; // pen and brush start afresh, as for every exported picture
    if (scale == 1) {
        PixelCanvas canvas(image.Surface(), state, PlotGlyphsOfScale(1));
        paint(canvas);
    } else {
        ScaledPixelCanvas canvas(image.Surface(), scale, state, PlotGlyphsOfScale(scale));
        paint(canvas);
    }
    ToRgba(image, rgba);
}

} // namespace kvantolab::web
