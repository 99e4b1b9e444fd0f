/*
 * Acts as its own sink: the base class hands over boxes in picture pixels, and Fill turns them
 * into blocks of device pixels. Pen boxes wait in penBoxes_ until a flush names their colour,
 * while interiors, panels and texts are painted directly. Texts and panels flush first, so that
 * earlier lines stay beneath them.
 */
#include "plot/scaled_pixel_canvas.h"

#include "plot/panel_boxes.h"

namespace kvantolab {

ScaledPixelCanvas::ScaledPixelCanvas(const PixelSurface& surface, int scale, CanvasState& state,
                                     GlyphSource& glyphs)
    : RasterCanvas(state), surface_(surface), scale_(scale), glyphs_(glyphs) {
    // The base class is left without a surface, or it would write its boxes unscaled.
    UseSurface(std::nullopt, this, true); // its boxes are written into its own pixels
}

ScaledPixelCanvas::~ScaledPixelCanvas() {
    // This has to happen here, as the base destructor runs when penBoxes_ is already gone.
    Flush(); // the end point of a last wide line and what is still collected
}

void ScaledPixelCanvas::Fill(int left, int top, int right, int bottom, Rgb color) const {
    // At scale 2, columns 3 to 4 become device columns 6 to 9.
    surface_.Fill(left * scale_, top * scale_, (right + 1) * scale_ - 1, (bottom + 1) * scale_ - 1,
                  color);
}

void ScaledPixelCanvas::AddPenBox(int left, int top, int right, int bottom) {
    penBoxes_.push_back({left, top, right, bottom});
}

void ScaledPixelCanvas::FlushPenBoxes(Rgb penColor) {
    for (const PixelRect& box : penBoxes_)
        Fill(box.left, box.top, box.right, box.bottom, penColor);
    penBoxes_.clear();
}

void ScaledPixelCanvas::FillArea(int left, int top, int right, int bottom, Rgb color,
                                 BrushStyle style) {
    if (style == BrushStyle::Solid) {
        Fill(left, top, right, bottom, color);
        return;
    }
    if (style != BrushStyle::DiagCross)
        return;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (OnHatchLine(x, y))
                Fill(x, y, x, y, color);
}

void ScaledPixelCanvas::TextOut(int x, int y, std::string_view text) {
    Flush();
    const TextInk& ink = glyphs_.Text(text);
    surface_.Ink(x * scale_, y * scale_, ink);
    // Set directly: Flush has already settled a wide end, so MoveTo would have nothing more to do.
    State().position = Point{x + ink.advance, y};
}

void ScaledPixelCanvas::Panel(int x, int y, int width, int height, Rgb fill,
                              std::string_view caption) {
    if (width <= 0 || height <= 0)
        return;
    Flush();
    ForEachPanelBox(x, y, width, height, fill,
                    [this](int l, int t, int r, int b, Rgb colour) { Fill(l, t, r, b, colour); });
    if (!caption.empty())
        surface_.Ink(x * scale_, y * scale_, glyphs_.Caption(caption, width, height));
}

} // namespace kvantolab
