#pragma once

#include "plot/diagram.h"

#include <QByteArray>
#include <QImage>

namespace kvantolab {

// The picture at `scale` device pixels per pixel of the diagram: painted at that device pixel
// ratio, so lines and areas cover whole blocks of scale x scale pixels and texts are drawn at
// scale times their size. Needs a QGuiApplication.
QImage RenderPicture(const TSignalModel& model, const DiagramOptions& options, int scale);

// The image as PNG data, marked to print at the window's 96 dots per inch times its scale.
QByteArray EncodePng(const QImage& image);

} // namespace kvantolab
