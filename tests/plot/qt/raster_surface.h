#pragma once

// Two ways of painting the same picture for the tests that compare the canvas's direct pixel
// writes with QPainter: an image the canvas writes into itself, and an image one pixel wider and
// higher whose clip region (the same area plus its far corner pixel) is not a rectangle, so that
// everything goes through QPainter.

#include "plot/canvas.h"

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

    // Empty when both hold the same pixels in the picture's area, else where they first differ.
    std::string Difference() const;

    QImage direct;
    QImage general;
    QRect clip;
    QRegion systemClip;
    CanvasState directState;
    CanvasState generalState;
};

} // namespace kvantolab::test
