/*
 * Reads pixels of a rendered image back as colours, counts them by colour or darkness, and
 * supplies the font for the test canvases. The rectangles include both corners, so columns 60 to
 * 759 count as 700, and they must lie inside the image because nothing here clips them.
 */
#include "tests/plot/qt/picture.h"

#include "plot/qt/window_font.h"

#include <QColor>

namespace kvantolab::test {

const QFont& WindowFont() {
    // Never destroyed: a QFont must not outlive the application.
    static const QFont* const font = new QFont(LoadWindowFont());
    return *font;
}

Rgb PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
               static_cast<std::uint8_t>(qBlue(p))};
}

// Dark means a grey value below 128, so the faint edges of smoothed glyphs do not count.
int DarkPixels(const QImage& image, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

int PixelsOf(const QImage& image, Rgb color, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            count += PixelAt(image, x, y) == color ? 1 : 0;
    return count;
}

int PixelsOf(const QImage& image, Rgb color) {
    return PixelsOf(image, color, 0, 0, image.width() - 1, image.height() - 1);
}

} // namespace kvantolab::test
