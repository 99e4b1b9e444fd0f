#include "tests/plot/qt/raster_surface.h"

#include "plot/qt/qt_canvas.h"
#include "plot/qt/raster_fill.h"
#include "tests/plot/qt/picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace kvantolab::test {

RasterPair::RasterPair(int width, int height, QImage::Format format, QRect clipRect,
                       QRegion systemRegion)
    : direct(width, height, format), general(width + 1, height + 1, format), clip(clipRect),
      systemClip(std::move(systemRegion)) {
    if (!systemClip.isEmpty())
        direct.paintEngine()->setSystemClip(systemClip);
    direct.fill(Qt::white);
    general.fill(Qt::white);
}

void RasterPair::Paint(const std::function<void(Canvas&)>& paint) {
    {
        QPainter painter(&direct);
        if (clip.isValid())
            painter.setClipRect(clip);
        EXPECT_TRUE(RasterFill::Of(painter).has_value()) << "not written directly";
        QtCanvas canvas(painter, directState, WindowFont());
        paint(canvas);
    }
    {
        QPainter painter(&general);
        QRegion area(clip.isValid() ? clip : direct.rect());
        if (!systemClip.isEmpty())
            area &= systemClip;
        painter.setClipRegion(area + QRegion(direct.width(), direct.height(), 1, 1));
        EXPECT_FALSE(RasterFill::Of(painter).has_value()) << "not painted by QPainter";
        QtCanvas canvas(painter, generalState, WindowFont());
        paint(canvas);
    }
}

std::string RasterPair::Difference() const {
    for (int y = 0; y < direct.height(); ++y) {
        const auto* written = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
        const auto* painted = reinterpret_cast<const QRgb*>(general.constScanLine(y));
        for (int x = 0; x < direct.width(); ++x)
            if (written[x] != painted[x]) {
                std::ostringstream where;
                where << "(" << x << ", " << y << "): written " << std::hex << written[x]
                      << ", QPainter " << painted[x];
                return where.str();
            }
    }
    return {};
}

} // namespace kvantolab::test
