/*
 * Paints one picture along four routes and reports the first pixel where they disagree. Paint runs
 * the same drawing callback on each image under an equivalent clip, and Difference then compares
 * the images row by row. Images and canvas states outlive a Paint call, so pictures pile up and a
 * later one starts from the state the earlier one left.
 */
#include "tests/plot/qt/raster_surface.h"

#include "plot/diagram.h"
#include "plot/pixel_canvas.h"
#include "plot/qt/painter_surface.h"
#include "plot/qt/qt_canvas.h"
#include "tests/plot/qt/picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace kvantolab::test {

RasterPair::RasterPair(int width, int height, QImage::Format format, QRect clipRect,
                       QRegion systemRegion)
    : direct(width, height, format), general(width + 1, height + 1, format),
      standalone(width, height, format), standaloneRgba(width, height, QImage::Format_RGBA8888),
      clip(clipRect), systemClip(std::move(systemRegion)), glyphs(WindowFont()) {
    // QImage keeps its paint engine, so this clip holds for each painter that Paint opens on the
    // image later.
    if (!systemClip.isEmpty())
        direct.paintEngine()->setSystemClip(systemClip);
    // fill ignores clips, so pixels outside the painted area start equal too and can be compared.
    direct.fill(Qt::white);
    general.fill(Qt::white);
    standalone.fill(Qt::white);
    standaloneRgba.fill(Qt::white);
}

// The callback runs four times and must issue the same operations each time; one that uses random
// numbers has to seed its generator inside.
void RasterPair::Paint(const std::function<void(Canvas&)>& paint) {
    {
        QPainter painter(&direct);
        if (clip.isValid())
            painter.setClipRect(clip);
        // Checked after the clip is set, because the clip takes part in the decision.
        EXPECT_TRUE(PixelSurfaceOf(painter).has_value()) << "not written directly";
        QtCanvas canvas(painter, directState, WindowFont());
        paint(canvas);
    }
    {
        QPainter painter(&general);
        QRegion area(clip.isValid() ? clip : direct.rect());
        if (!systemClip.isEmpty())
            area &= systemClip;
        // For a 160 x 120 picture the extra pixel is (160, 120), which exists only in this image
        // and lies outside the loops of Difference.
        painter.setClipRegion(area + QRegion(direct.width(), direct.height(), 1, 1));
        EXPECT_FALSE(PixelSurfaceOf(painter).has_value()) << "not painted by QPainter";
        QtCanvas canvas(painter, generalState, WindowFont());
        paint(canvas);
    }
    {
        QRegion area(clip.isValid() ? clip : standalone.rect());
        if (!systemClip.isEmpty())
            area &= systemClip;
        // QRect's right and bottom are inclusive: {13, 7, 101, 90} becomes 13, 7, 113, 96.
        const auto rect = [](const QRect& r) {
            return PixelRect{r.left(), r.top(), r.right(), r.bottom()};
        };
        std::vector<PixelRect> parts;
        // The list stays empty for a single rectangle, as the bounding rectangle is then the whole
        // area.
        if (area.rectCount() > 1)
            for (const QRect& part : area)
                parts.push_back(rect(part));
        for (const PixelLayout layout : {PixelLayout::Argb, PixelLayout::Rgba}) {
            QImage& image = layout == PixelLayout::Argb ? standalone : standaloneRgba;
            // The stride is counted in 32-bit pixels, hence the division by 4.
            const PixelSurface surface(reinterpret_cast<std::uint32_t*>(image.bits()),
                                       image.bytesPerLine() / 4, rect(area.boundingRect()), parts,
                                       layout);
            PixelCanvas canvas(surface,
                               layout == PixelLayout::Argb ? standaloneState : standaloneRgbaState,
                               glyphs);
            paint(canvas);
        }
    }
}

std::string RasterPair::Difference(bool panelsPainted) const {
    QRegion panels;
    if (panelsPainted)
        for (const Point at : {kTminPanelPos, kTmaxPanelPos})
            panels += QRect(at.x, at.y, kTimePanelWidth, kTimePanelHeight);
    for (int y = 0; y < direct.height(); ++y) {
        const auto* written = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
        const auto* painted = reinterpret_cast<const QRgb*>(general.constScanLine(y));
        const auto* alone = reinterpret_cast<const QRgb*>(standalone.constScanLine(y));
        // Inside the panels the other two comparisons still apply. pixel() turns the R, G, B, A
        // bytes into a QRgb, which makes them comparable with the raw words.
        for (int x = 0; x < direct.width(); ++x)
            if (written[x] != painted[x] ||
                (alone[x] != painted[x] && !panels.contains(QPoint(x, y))) ||
                standaloneRgba.pixel(x, y) != alone[x]) {
                std::ostringstream where;
                where << "(" << x << ", " << y << "): written " << std::hex << written[x]
                      << ", pixel canvas " << alone[x] << ", in R, G, B, A bytes "
                      << standaloneRgba.pixel(x, y) << ", QPainter " << painted[x];
                return where.str();
            }
    }
    return {};
}

} // namespace kvantolab::test
