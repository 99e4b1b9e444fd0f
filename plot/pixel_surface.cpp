#include "plot/pixel_surface.h"

#include <cstring>
#include <cwchar>
#include <utility>

namespace kvantolab {

namespace {

// c * a / 255, rounded as QPainter's raster engine multiplies a colour channel by an alpha.
constexpr std::uint32_t ChannelTimes(std::uint32_t c, std::uint32_t a) {
    // Divides by 255 without a division. For c = a = 255, t is 65153 and t >> 8 is 254; adding
    // that before the last shift gives 255, so a pixel without ink keeps its value.
    const std::uint32_t t = c * a + 0x80;
    return (t + (t >> 8)) >> 8;
}

// What black ink of `coverage` leaves of a pixel (of either layout: the three colour bytes
// alike).
constexpr std::uint32_t Inked(std::uint32_t pixel, std::uint32_t coverage) {
    const std::uint32_t keep = 255 - coverage;
    return 0xff000000U | (ChannelTimes((pixel >> 16) & 0xff, keep) << 16) |
           (ChannelTimes((pixel >> 8) & 0xff, keep) << 8) | ChannelTimes(pixel & 0xff, keep);
}

} // namespace

PixelSurface::PixelSurface(std::uint32_t* bits, std::ptrdiff_t stride, PixelRect clip,
                           std::vector<PixelRect> parts, PixelLayout layout)
    : bits_(bits), stride_(stride), clip_(clip), parts_(std::move(parts)), main_(clip),
      layout_(layout) {
    std::int64_t mainArea = -1;
    for (const PixelRect& part : parts_) {
        const std::int64_t area =
            (std::int64_t{part.right} - part.left + 1) * (std::int64_t{part.bottom} - part.top + 1);
        if (area > mainArea) {
            mainArea = area;
            main_ = part;
        }
    }
}

template <typename FillPiece>
void PixelSurface::ForEachPiece(int left, int top, int right, int bottom, FillPiece fill) const {
    for (const PixelRect& part : parts_) {
        // Stopping here is right only because the parts are sorted by their top row.
        if (part.top > bottom)
            break; // the bands below begin under the box
        const int pieceLeft = std::max(left, part.left);
        const int pieceTop = std::max(top, part.top);
        const int pieceRight = std::min(right, part.right);
        const int pieceBottom = std::min(bottom, part.bottom);
        if (pieceLeft <= pieceRight && pieceTop <= pieceBottom)
            fill(pieceLeft, pieceTop, pieceRight, pieceBottom);
    }
}

void PixelSurface::FillParts(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    ForEachPiece(left, top, right, bottom,
                 [this, pixel](int l, int t, int r, int b) { FillBox(l, t, r, b, pixel); });
}

void PixelSurface::FillRows(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    std::size_t width = static_cast<std::size_t>(right - left) + 1;
    // Whole rows of an image without padding are one block: one call for all of them, which
    // the C library fills faster than row by row (the background of every redraw).
    if (static_cast<std::ptrdiff_t>(width) == stride_ && bottom > top) {
        width *= static_cast<std::size_t>(bottom - top) + 1;
        bottom = top;
    }
    // A colour whose four bytes are equal (white, black) is a byte fill.
    if (pixel == (pixel & 0xffU) * 0x01010101U) {
        for (int y = top; y <= bottom; ++y)
            std::memset(Row(y) + left, static_cast<int>(pixel & 0xffU), width * sizeof(pixel));
        return;
    }
    // A wide row is filled by the C library's wmemset, which writes a 32-bit value with the
    // widest stores the processor has: the white background in about half the time of a loop.
    constexpr std::size_t kLibraryFillFrom = 16;
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        if (width >= kLibraryFillFrom) {
            const auto value = static_cast<wchar_t>(pixel);
            for (int y = top; y <= bottom; ++y)
                std::wmemset(reinterpret_cast<wchar_t*>(Row(y) + left), value, width);
            return;
        }
    }
    for (int y = top; y <= bottom; ++y)
        std::fill_n(Row(y) + left, width, pixel);
}

void PixelSurface::Hatch(int left, int top, int right, int bottom, Rgb color) const {
    if (!Clip(left, top, right, bottom))
        return;
    const std::uint32_t pixel = Pixel(color);
    if (parts_.empty() || InMainPart(left, top, right, bottom)) {
        HatchBox(left, top, right, bottom, pixel);
        return;
    }
    ForEachPiece(left, top, right, bottom,
                 [this, pixel](int l, int t, int r, int b) { HatchBox(l, t, r, b, pixel); });
}

void PixelSurface::HatchBox(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    for (int y = top; y <= bottom; ++y) {
        std::uint32_t* const row = Row(y);
        // The two lines of OnHatchLine through the row: x = y and x = -1 - y, modulo 8.
        constexpr int kMask = kHatchSpacing - 1;
        // For y = 10 the columns are 2 and 5 modulo 8; with left = 20 the first pixels are 26 and
        // 21. The phase comes from device coordinates, not from the box, so the lines run on
        // unbroken across the pieces of a split box.
        for (const int lineColumn : {y & kMask, (-1 - y) & kMask})
            for (int x = left + ((lineColumn - left) & kMask); x <= right; x += kHatchSpacing)
                row[x] = pixel;
    }
}

void PixelSurface::Ink(int x, int y, const TextInk& ink) const {
    int left = x + ink.left;
    int top = y + ink.top;
    // An ink of zero width or height ends before it begins, so Clip rejects it and no coverage is
    // read.
    int right = left + ink.width - 1;
    int bottom = top + ink.height - 1;
    if (!Clip(left, top, right, bottom))
        return;
    if (parts_.empty() || InMainPart(left, top, right, bottom)) {
        InkBox(x, y, ink, {left, top, right, bottom});
        return;
    }
    // Blending reads the old pixel, so the parts must not overlap: a pixel in two of them would be
    // darkened twice.
    ForEachPiece(left, top, right, bottom, [&](int l, int t, int r, int b) {
        InkBox(x, y, ink, {l, t, r, b});
    });
}

// The box is already cut, but x and y are still the text's origin, which finds the matching
// coverage: with y = 50 and ink.top = 3, row 60 reads coverage row 7.
void PixelSurface::InkBox(int x, int y, const TextInk& ink, PixelRect box) const {
    for (int row = box.top; row <= box.bottom; ++row) {
        const std::uint8_t* const coverage =
            ink.coverage.data() + static_cast<std::size_t>(row - y - ink.top) * ink.width;
        std::uint32_t* const pixels = Row(row);
        for (int column = box.left; column <= box.right; ++column) {
            const std::uint32_t c = coverage[column - x - ink.left];
            if (c != 0)
                pixels[column] = Inked(pixels[column], c);
        }
    }
}

} // namespace kvantolab
