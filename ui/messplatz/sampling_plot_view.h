#pragma once

#include "figures/sampling_pictures.h"
#include "ui/messplatz/prepared_sampling.h"

#include <QImage>
#include <QWidget>

namespace kvantolab {

// One plot of the tab "Abtastung", shown as TMeasurePlotView shows the station's: the picture
// painted on the worker's thread at the window's pixel ratio, at its own size when there is
// room, else scaled down keeping its proportions.
class TSamplingPlotView : public QWidget {
    Q_OBJECT
public:
    TSamplingPlotView(SamplingPlot plot, const QString& title, QWidget* parent = nullptr);

    void ShowPicture(SharedSampling result, QImage picture, const QString& description);
    // Puts the picture on the clipboard: an image at twice the screen's scale and SVG.
    void CopyToClipboard() const;
    const QImage& Picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SamplingPlot plot_;
    QString title_;
    SharedSampling result_;
    QImage picture_;
};

} // namespace kvantolab
