#pragma once

// SVG documents rendered by rsvg-convert (GNOME's renderer) with the window font hidden from
// fontconfig, as on a desktop that has no Tahoma of its own.

#include <QImage>
#include <QRect>

#include <string>

namespace kvantolab::test {

// The document as rsvg-convert renders it, at one pixel per unit; a null image when it fails.
QImage RenderWithoutWindowFont(const std::string& svg);

// What fontconfig answers, with the window font hidden as above, when asked for Tahoma's family:
// the families of the faces it lists (empty when it has none).
std::string FontconfigTahomaFamilies();

// The box of the pixels inside `area` whose darkest channel is below `threshold` (the ink of
// black text on a lighter ground); an empty rectangle when there are none.
QRect InkBox(const QImage& image, const QRect& area, int threshold = 160);

} // namespace kvantolab::test
