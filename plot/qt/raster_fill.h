#pragma once

#include "plot/colours.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace kvantolab {

// The diagonal cross hatch: the lines x - y and x + y + 1 a multiple of 8, in device pixels.
inline constexpr int kHatchSpacing = 8;
constexpr bool OnHatchLine(int x, int y) {
    return ((x - y) & (kHatchSpacing - 1)) == 0 || ((x + y + 1) & (kHatchSpacing - 1)) == 0;
}

// The pixels of a 32-bit image that a painter paints on, for filling boxes without QPainter.
// Only where writing the pixels gives what QPainter would paint: the raster engine paints into
// an image of 32 bits a pixel (RGB32, ARGB32 or premultiplied ARGB32) at a device pixel ratio
// of 1 (the painter's own image, or the backing store a widget's painter is redirected to),
// with the device's own coordinates (no transform), a composition that lets an opaque colour
// replace the pixel, full opacity, and at most a rectangular clip of the painter's own. The
// system clip, which on a window leaves out the child controls above the painted widget, may
// be any region. Everything painted is opaque, so one 32-bit value stands for a colour in all
// three formats. Boxes are given by their first and last columns and rows, both included, in
// device pixels; whatever lies outside the image and the clip is left out.
//
// QPainter paints at once, so the pixels written here and what the painter paints in between
// (the texts) come out in the order they are painted. The painter's clip must not change while
// a RasterFill is in use.
class RasterFill {
public:
    // The image under `painter`, when its pixels may be written directly; nothing otherwise.
    static std::optional<RasterFill> Of(QPainter& painter);

    // Every pixel of the box in `color`.
    void Fill(int left, int top, int right, int bottom, Rgb color) const {
        if (!Clip(left, top, right, bottom))
            return;
        if (parts_.empty() || InMainPart(left, top, right, bottom))
            FillBox(left, top, right, bottom, PixelOf(color));
        else
            FillParts(left, top, right, bottom, PixelOf(color));
    }
    // The diagonal cross hatch (OnHatchLine) in `color`; the pixels between its lines stay as
    // they are.
    void Hatch(int left, int top, int right, int bottom, Rgb color) const;

private:
    // A rectangle of the clip, both bounds included.
    struct Part {
        int left;
        int top;
        int right;
        int bottom;
    };

    RasterFill(std::uint32_t* bits, std::ptrdiff_t stride, Part clip);
    // An opaque colour as QPainter stores it in every one of the three formats.
    static std::uint32_t PixelOf(Rgb c) {
        return 0xff000000U | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    // Cuts the box to the clip's bounding rectangle; false when nothing is left.
    bool Clip(int& left, int& top, int& right, int& bottom) const {
        left = std::max(left, clipLeft_);
        top = std::max(top, clipTop_);
        right = std::min(right, clipRight_);
        bottom = std::min(bottom, clipBottom_);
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
            for (int y = top; y <= bottom; ++y)
                Row(y)[left] = pixel;
            break;
        case 2:
            for (int y = top; y <= bottom; ++y) {
                std::uint32_t* const row = Row(y) + left;
                row[0] = pixel;
                row[1] = pixel;
                row[2] = pixel;
            }
            break;
        default:
            FillRows(left, top, right, bottom, pixel);
            break;
        }
    }
    void HatchBox(int left, int top, int right, int bottom, std::uint32_t pixel) const;
    std::uint32_t* Row(int y) const { return bits_ + stride_ * y; }
    void FillRows(int left, int top, int right, int bottom, std::uint32_t pixel) const;

    std::uint32_t* bits_;
    std::ptrdiff_t stride_; // pixels from one row to the next
    // The clip within the image, or its bounding rectangle when it has several parts.
    int clipLeft_;
    int clipTop_;
    int clipRight_;
    int clipBottom_;
    // The rectangles of a clip of several, in the bands of a region: by rows from the top, and
    // from left to right within a band; empty when the clip is one rectangle.
    std::vector<Part> parts_;
    // The largest of them.
    Part main_{};
};

} // namespace kvantolab
