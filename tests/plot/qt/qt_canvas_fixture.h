/*
 * Paints into a small image through the Qt canvas and reads the result back as pixels. Each Paint
 * call builds a new canvas over the same image and the same state, so pixels and pen settings add
 * up within one test. Painted collects what is no longer white, so it suits only tests that keep
 * the white background.
 */
#pragma once

// A white 120 x 90 image and the Qt canvas state for the tests of what the Qt canvas paints.
#include "plot/qt/qt_canvas.h"
#include "plot/qt/window_font.h"
#include "tests/plot/qt/picture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kvantolab::test {

using PixelSet = std::set<std::pair<int, int>>;

class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvasTest() : image(120, 90, QImage::Format_RGB32) { image.fill(Qt::white); }

    template <typename Steps> void Paint(Steps&& paint) {
        // Declared before the canvas, so it outlives it; both end here, before a test reads the
        // image.
        QPainter painter(&image);
        QtCanvas canvas(painter, state, test::WindowFont());
        paint(canvas);
    }
    void Line(Point from, Point to) {
        Paint([&](Canvas& c) {
            c.MoveTo(from.x, from.y);
            c.LineTo(to.x, to.y);
        });
    }
    PixelSet Painted() const {
        PixelSet set;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (PixelAt(image, x, y) != kWhite)
                    set.insert({x, y});
        return set;
    }
    Rgb At(int x, int y) const { return PixelAt(image, x, y); }

    QImage image;
    CanvasState state;
};

} // namespace kvantolab::test
