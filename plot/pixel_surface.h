#pragma once

#include "plot/colours.h"
#include "plot/glyph_source.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvantolab {

// The diagonal cross hatch: the lines x - y and x + y + 1 a multiple of 8, in device pixels.
inline constexpr int kHatchSpacing = 8;
constexpr bool OnHatchLine(int x, int y) {
    return ((x - y) & (kHatchSpacing - 1)) == 0 || ((x + y + 1) & (kHatchSpacing - 1)) == 0;
}

// A rectangle of pixels, both bounds included.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
};

// How a 32-bit pixel holds an opaque colour: as 0xffRRGGBB, which is also how QImage's 32-bit
// formats (RGB32, ARGB32 and premultiplied ARGB32) hold it, or with red and blue the other way
// round, 0xffBBGGRR, which a little-endian machine (WebAssembly) stores as the bytes R, G, B, A
// of a browser's canvas. Either way alpha is the top byte and the three colours are the three
// bytes below it, blended alike.
enum class PixelLayout { Argb, Rgba };

// An opaque colour as a 32-bit pixel.
constexpr std::uint32_t PixelOf(Rgb c, PixelLayout layout = PixelLayout::Argb) {
    const std::uint32_t first = layout == PixelLayout::Argb ? c.r : c.b;
    const std::uint32_t last = layout == PixelLayout::Argb ? c.b : c.r;
    return 0xff000000U | (first << 16) | (std::uint32_t{c.g} << 8) | last;
}

// The pixels of a 32-bit image that boxes, hatches and texts are written into, through a clip.
// Boxes are given by their first and last columns and rows, both included; whatever lies outside
// the clip is left out. The clip is one rectangle, or a region of several (the window's surface
// without the child controls above it), given as its rectangles in bands from top to bottom and
// from left to right within a band.
class PixelSurface {
public:
    // `stride`: pixels from one row to the next. `parts`: the clip's rectangles when it has more
    // than one, each inside `clip`; `clip` is then their bounding rectangle. `layout`: how the
    // pixels hold their colours.
    PixelSurface(std::uint32_t* bits, std::ptrdiff_t stride, PixelRect clip,
                 std::vector<PixelRect> parts = {}, PixelLayout layout = PixelLayout::Argb);

    // A colour as this surface's pixels hold it.
    std::uint32_t Pixel(Rgb color) const { return PixelOf(color, layout_); }
    // Every pixel of the box in `color`.
    void Fill(int left, int top, int right, int bottom, Rgb color) const {
        if (!Clip(left, top, right, bottom))
            return;
        if (parts_.empty() || InMainPart(left, top, right, bottom))
            FillBox(left, top, right, bottom, Pixel(color));
        else
            FillParts(left, top, right, bottom, Pixel(color));
    }
    // The rectangle in which a box needs no clipping: the clip when it is one rectangle, else
    // its largest rectangle.
    const PixelRect& Unclipped() const { return main_; }
    // Every pixel of a box that lies inside Unclipped() in `pixel` (Pixel), without clipping.
    void FillUnclipped(int left, int top, int right, int bottom, std::uint32_t pixel) const {
        FillBox(left, top, right, bottom, pixel);
    }
    // The diagonal cross hatch (OnHatchLine) in `color`; the pixels between its lines stay as
    // they are.
    void Hatch(int left, int top, int right, int bottom, Rgb color) const;
    // Black ink placed at (x, y): each pixel keeps of its colour what the ink leaves uncovered,
    // rounded as QPainter blends a text's coverage.
    void Ink(int x, int y, const TextInk& ink) const;

private:
    // Cuts the box to the clip's bounding rectangle; false when nothing is left.
    bool Clip(int& left, int& top, int& right, int& bottom) const {
        left = std::max(left, clip_.left);
        top = std::max(top, clip_.top);
        right = std::min(right, clip_.right);
        bottom = std::min(bottom, clip_.bottom);
        return left <= right && top <= bottom;
    }
    // Whether the box lies wholly in the clip's largest rectangle, as nearly every box does.
    bool InMainPart(int left, int top, int right, int bottom) const {
        return left >= main_.left && right <= main_.right && top >= main_.top &&
               bottom <= main_.bottom;
    }
    // Calls `fill` with each piece of the box that lies in one rectangle of the clip.
    template <typename FillPiece>
    void ForEachPiece(int left, int top, int right, int bottom, FillPiece fill) const;
    void FillParts(int left, int top, int right, int bottom, std::uint32_t pixel) const;
    // Every pixel of a box that lies inside the clip.
    void FillBox(int left, int top, int right, int bottom, std::uint32_t pixel) const {
        // Most boxes are the runs of 1-pixel and 3-pixel lines; their rows are written without
        // the set-up of a general fill.
        switch (right - left) {
        case 0:
            FillColumn(Row(top) + left, bottom - top + 1, pixel);
            break;
        case 2: {
            std::uint32_t* pixels = Row(top) + left;
            const std::ptrdiff_t stride = stride_;
            for (int rows = bottom - top + 1; rows > 0; --rows, pixels += stride) {
                pixels[0] = pixel;
                pixels[1] = pixel;
                pixels[2] = pixel;
            }
            break;
        }
        default:
            FillRows(left, top, right, bottom, pixel);
            break;
        }
    }
    // `count` pixels one below the other from `first` on: the bars, grid lines and steep
    // traces, which a redraw paints by the ten thousand rows, four rows a step.
    void FillColumn(std::uint32_t* first, int count, std::uint32_t pixel) const {
        const std::ptrdiff_t stride = stride_;
        for (; count >= 4; count -= 4, first += 4 * stride) {
            first[0] = pixel;
            first[stride] = pixel;
            first[2 * stride] = pixel;
            first[3 * stride] = pixel;
        }
        for (; count > 0; --count, first += stride)
            first[0] = pixel;
    }
    void HatchBox(int left, int top, int right, int bottom, std::uint32_t pixel) const;
    void InkBox(int x, int y, const TextInk& ink, PixelRect box) const;
    std::uint32_t* Row(int y) const { return bits_ + stride_ * y; }
    void FillRows(int left, int top, int right, int bottom, std::uint32_t pixel) const;

    std::uint32_t* bits_;
    std::ptrdiff_t stride_;
    PixelRect clip_;
    std::vector<PixelRect> parts_; // empty when the clip is one rectangle
    PixelRect main_;               // the largest of the parts
    PixelLayout layout_;
};

} // namespace kvantolab
