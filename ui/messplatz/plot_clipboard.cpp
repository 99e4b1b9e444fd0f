/*
 * Renders a widget into an off-screen image and hands that image to the clipboard.
 */
#include "ui/messplatz/plot_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace kvantolab {

void CopyPlotPicture(QWidget& plot) {
    const int scale = 2;
    QImage image(plot.size() * scale, QImage::Format_RGB32);
    // With ratio 2 a 480 x 300 widget fills all 960 x 600 pixels; without it the picture would
    // cover only the upper left quarter.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    plot.render(&image);
    image.setDevicePixelRatio(1);
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace kvantolab
