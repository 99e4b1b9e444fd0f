#pragma once

// Helpers for the tests that look at painted pixels.

#include "plot/colours.h"
#include "tests/plot/rgb_print.h"

#include <QFont>
#include <QImage>

#include <functional>

namespace kvantolab::test {

// The window font, loaded once.
const QFont& WindowFont();

Rgb PixelAt(const QImage& image, int x, int y);

// Dark (text) pixels in the box of columns x1 ... x2 and rows y1 ... y2, bounds included.
int DarkPixels(const QImage& image, int x1, int y1, int x2, int y2);

// Pixels of one colour in the box, bounds included.
int PixelsOf(const QImage& image, Rgb color, int x1, int y1, int x2, int y2);
int PixelsOf(const QImage& image, Rgb color);

} // namespace kvantolab::test
