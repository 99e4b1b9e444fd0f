#pragma once

#include <QByteArray>
#include <QImage>

namespace kvantolab {

// The image as a PNG file of 8-bit RGB, written by libpng for speed: every row is filtered with
// "Up" when it repeats the row above and with "Sub" otherwise, so the runs of one colour that
// make up most of the diagram become runs of zeros, which zlib's fastest level packs quickly and
// well. `pixelsPerMetre` goes into the file so that a scaled picture prints at the diagram's
// size. Empty when libpng fails.
QByteArray EncodeRgbPng(const QImage& image, int pixelsPerMetre);

} // namespace kvantolab
