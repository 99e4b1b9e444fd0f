// Which painters get their pixels written by the canvas itself, and that every canvas operation
// then gives the pixels QPainter paints.

#include "plot/qt/painter_surface.h"
#include "tests/plot/qt/raster_surface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace kvantolab {
namespace {

struct SurfaceCase {
    const char* name;
    QImage::Format format;
    qreal pixelRatio;
    std::function<void(QPainter&)> setUp;
    bool direct;
};

class SurfaceTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceTest, DirectOnlyWhereThePixelsAreThePaintersOwn) {
    const SurfaceCase& c = GetParam();
    QImage image(820, 595, c.format);
    image.setDevicePixelRatio(c.pixelRatio);
    QPainter painter(&image);
    if (c.setUp)
        c.setUp(painter);
    EXPECT_EQ(PixelSurfaceOf(painter).has_value(), c.direct);
}

const auto kNothing = std::function<void(QPainter&)>();

INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfaceTest,
    ::testing::Values(
        // The diagram's scratch image in the formats of the window's backing store.
        SurfaceCase{"Rgb32", QImage::Format_RGB32, 1, kNothing, true},
        SurfaceCase{"Argb32Premultiplied", QImage::Format_ARGB32_Premultiplied, 1, kNothing, true},
        SurfaceCase{"Argb32", QImage::Format_ARGB32, 1, kNothing, true},
        SurfaceCase{"RectangularClip", QImage::Format_RGB32, 1,
                    [](QPainter& p) { p.setClipRect(QRect(10, 20, 300, 200)); }, true},
        // On the window: the system clip leaves out the controls above the diagram.
        SurfaceCase{"SystemClipRegion", QImage::Format_RGB32, 1,
                    [](QPainter& p) {
                        p.paintEngine()->setSystemClip(QRegion(0, 0, 820, 595) -
                                                       QRegion(700, 560, 100, 20));
                    },
                    true},
        SurfaceCase{"SourceComposition", QImage::Format_RGB32, 1,
                    [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Source); },
                    true},
        // Everything else goes through QPainter.
        SurfaceCase{"Rgb888", QImage::Format_RGB888, 1, kNothing, false},
        SurfaceCase{"Rgb16", QImage::Format_RGB16, 1, kNothing, false},
        SurfaceCase{"HighDensity", QImage::Format_RGB32, 2, kNothing, false},
        SurfaceCase{"Translated", QImage::Format_RGB32, 1, [](QPainter& p) { p.translate(5, 0); },
                    false},
        SurfaceCase{"ClipRegion", QImage::Format_RGB32, 1,
                    [](QPainter& p) {
                        p.setClipRegion(QRegion(0, 0, 100, 100) + QRegion(200, 200, 50, 50));
                    },
                    false},
        SurfaceCase{"FractionalClip", QImage::Format_RGB32, 1,
                    [](QPainter& p) { p.setClipRect(QRectF(10.5, 20, 300, 200)); }, false},
        SurfaceCase{"HalfOpacity", QImage::Format_RGB32, 1, [](QPainter& p) { p.setOpacity(0.5); },
                    false},
        SurfaceCase{"Multiply", QImage::Format_RGB32, 1,
                    [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// Random operations of every kind: lines of both widths in every direction, some leaving the
// image, rectangles and ellipses with every brush, texts, colour changes.
void RandomOperations(Canvas& canvas, std::mt19937& random, int width, int height) {
    const Rgb colours[] = {kBlack, kRed, kOrange, kSilver, kLime, kBlue, kWhite};
    const BrushStyle brushes[] = {BrushStyle::Solid, BrushStyle::Clear, BrushStyle::DiagCross};
    auto coordinate = [&](int extent) { return static_cast<int>(random() % (extent + 40)) - 20; };
    for (int op = 0; op < 80; ++op) {
        const int x = coordinate(width);
        const int y = coordinate(height);
        switch (random() % 8) {
        case 0:
            canvas.SetPenColor(colours[random() % 7]);
            canvas.SetPenWidth(random() % 2 == 0 ? 1 : 3);
            break;
        case 1:
            canvas.SetBrushColor(colours[random() % 7]);
            canvas.SetBrushStyle(brushes[random() % 3]);
            break;
        case 2:
            canvas.MoveTo(x, y);
            break;
        case 3:
            canvas.Rectangle(x, y, coordinate(width), coordinate(height));
            break;
        case 4:
            canvas.Ellipse(x, y, x + static_cast<int>(random() % 30),
                           y + static_cast<int>(random() % 30));
            break;
        case 5:
            canvas.TextOut(x, y, random() % 2 == 0 ? "-10.500" : "Zeit");
            break;
        default:
            // Mostly short lines, as the traces draw them.
            if (random() % 3 == 0)
                canvas.LineTo(x, y);
            else
                canvas.LineTo(x % 7, y % 7 + height / 2);
            break;
        }
    }
}

struct OperationsCase {
    const char* name;
    QImage::Format format;
    QRect clip;
    QRegion systemClip;
};

// A window's clip for a widget beneath others: the area without a few controls, one of them
// reaching over the edge. The largest rectangle (the top band) stops short of the region's
// sides and of its bottom, so that boxes leave it on every side but the top.
QRegion AroundControls(int width, int height) {
    return QRegion(0, 0, width, height) - QRegion(0, 0, 6, 40) - QRegion(width - 10, 0, 10, 40) -
           QRegion(20, 30, 40, 12) - QRegion(90, 30, 15, 50) - QRegion(0, height - 20, 60, 20) -
           QRegion(width - 30, 70, 40, 9);
}

class OperationsTest : public ::testing::TestWithParam<OperationsCase> {};

TEST_P(OperationsTest, WrittenPixelsAreThePaintedOnes) {
    const OperationsCase& c = GetParam();
    constexpr int kWidth = 160;
    constexpr int kHeight = 120;
    test::RasterPair pair(kWidth, kHeight, c.format, c.clip, c.systemClip);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        pair.Paint([&](Canvas& canvas) {
            std::mt19937 random(seed);
            RandomOperations(canvas, random, kWidth, kHeight);
        });
        ASSERT_EQ(pair.Difference(), "") << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, OperationsTest,
    ::testing::Values(
        OperationsCase{"Rgb32", QImage::Format_RGB32, {}, {}},
        OperationsCase{"Argb32Premultiplied", QImage::Format_ARGB32_Premultiplied, {}, {}},
        OperationsCase{"Argb32", QImage::Format_ARGB32, {}, {}},
        OperationsCase{"RectangularClip", QImage::Format_RGB32, {13, 7, 101, 90}, {}},
        OperationsCase{"SystemClipRegion", QImage::Format_RGB32, {}, AroundControls(160, 120)},
        OperationsCase{"SystemClipAndRectangle",
                       QImage::Format_ARGB32_Premultiplied,
                       {13, 7, 101, 90},
                       AroundControls(160, 120)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvantolab
