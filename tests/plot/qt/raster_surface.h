#pragma once

// Three ways of painting the same picture for the tests that compare the canvases' own pixel
// writes with QPainter: an image the Qt canvas writes into itself, an image one pixel wider and
// higher whose clip region (the same area plus its far corner pixel) is not a rectangle, so that
// everything goes through QPainter, and an image painted by the standard-C++ pixel canvas alone,
// texts included, with the inks of the window font; the last also in the byte order of a
// browser's canvas (PixelLayout::Rgba, as the page paints it), read back as Qt reads RGBA8888.

#include "plot/canvas.h"
#include "plot/qt/qt_glyph_source.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <string>

namespace kvantolab::test {

struct RasterPair {
    // Both start white; `clip`, when valid, limits the painting of both to that rectangle, and
    // `systemClip`, when not empty, to that region: as the system clip of the first image, as a
    // window sets it for a widget, and as the painter's own clip on the second.
    RasterPair(int width, int height, QImage::Format format, QRect clip = {},
               QRegion systemClip = {});

    // Paints with a new canvas on each image, each with its own persistent CanvasState; fails
    // the test if the first image is not written directly or the second one is.
    void Paint(const std::function<void(Canvas&)>& paint);

    // Empty when all four hold the same pixels in the picture's area, else where they first
    // differ. `panelsPainted`: the pixel canvas is not compared inside the t min / t max panels,
    // whose captions QPainter blends through its own rounding tables.
    std::string Difference(bool panelsPainted = false) const;

    QImage direct;
    QImage general;
    QImage standalone;
    QImage standaloneRgba;
    QRect clip;
    QRegion systemClip;
    CanvasState directState;
    CanvasState generalState;
    CanvasState standaloneState;
    CanvasState standaloneRgbaState;
    QtGlyphSource glyphs;
};

} // namespace kvantolab::test
