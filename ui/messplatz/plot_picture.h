#pragma once

// What the Messplatz's plot views share: the picture shown in a view and the copy onto the
// clipboard.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string>

namespace kvantolab {

// The picture painted on the worker's thread at the window's pixel ratio: at its own size `full`
// when there is room, else scaled down keeping its proportions; "TITLE – wird berechnet …" on
// white while there is none yet.
void PaintPlotPicture(QWidget& view, QSize full, const QImage& picture, const QString& title);

// The clipboard's pixels have twice the screen's, as the diagram's have.
int PlotCopyScale(const QWidget& view);

// Puts a plot on the clipboard as an image and as SVG.
void PutPlotOnClipboard(const QImage& image, const std::string& svg);

} // namespace kvantolab
