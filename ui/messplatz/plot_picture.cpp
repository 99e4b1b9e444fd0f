/*
 * Draws a finished picture into a view, or its title while there is none, and puts a plot on the
 * clipboard in two formats at once.
 */
#include "ui/messplatz/plot_picture.h"

#include "ui/clipboard_data.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace kvantolab {

namespace {

constexpr qreal kCopyScaleOverScreen = 2;

} // namespace

void PaintPlotPicture(QWidget& view, QSize full, const QImage& picture, const QString& title) {
    QPainter painter(&view);
    painter.fillRect(view.rect(), view.palette().window());
    if (picture.isNull()) {
        painter.fillRect(view.rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(view.rect(), Qt::AlignCenter,
                         title + QStringLiteral(" – wird berechnet …"));
        return;
    }
    // Capped at 1, so a picture is never enlarged. For a full size of 900 x 600 in a view of 600 x
    // 300 the factors are 0.67 and 0.5; the smaller gives 450 x 300, centred at x = 75 and aligned
    // to the top.
    const qreal fit =
        std::min({1.0, qreal(view.width()) / full.width(), qreal(view.height()) / full.height()});
    const QSize shown = (QSizeF(full) * fit).toSize();
    const QRect target(QPoint((view.width() - shown.width()) / 2, 0), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fit < 1);
    painter.drawImage(target, picture);
}

int PlotCopyScale(const QWidget& view) {
    // Rounded to whole pixels: a ratio of 1.25 gives 2.5 and so 3.
    return std::max(1, qRound(kCopyScaleOverScreen * view.devicePixelRatioF()));
}

void PutPlotOnClipboard(const QImage& image, const std::string& svg) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    data->setData(QString::fromLatin1(kSvgMimeType), QByteArray::fromStdString(svg));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace kvantolab
