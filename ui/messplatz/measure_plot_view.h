#pragma once

#include "figures/measure_pictures.h"
#include "ui/messplatz/prepared_measurement.h"

#include <QImage>
#include <QWidget>

namespace kvantolab {

// One plot of the Messplatz. The picture is painted once per measurement, at the screen's
// pixel ratio, on the worker's thread (prepared_measurement.h), and shown at its own size when the
// widget is large enough, else scaled down smoothly keeping its proportions; a paint only copies
// it. Until the first measurement the area names what it will show.
class TMeasurePlotView : public QWidget {
    Q_OBJECT
public:
    TMeasurePlotView(MeasurePlot plot, const QString& title, QWidget* parent = nullptr);

    // Shows `picture`, painted for `measurement` at the window's pixel scale.
    void ShowPicture(SharedMeasurement measurement, QImage picture);
    // Puts the picture on the clipboard: an image at twice the screen's scale and SVG.
    void CopyToClipboard() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MeasurePlot plot_;
    QString title_;
    SharedMeasurement measurement_;
    QImage picture_;
};

} // namespace kvantolab
