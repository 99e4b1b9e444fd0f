#pragma once

#include "measure/dither.h"
#include "ui/messplatz/measurement_worker.h"

#include <QWidget>

class QButtonGroup;
class QLabel;

namespace kvantolab {

class TMeasurePlotView;

// The tab "Spektrum": the plot of the quantised series and of the error, the name of the
// spectral window, and the dither switch that drives the table and the sound as well.
class TSpectrumTab : public QWidget {
    Q_OBJECT
public:
    explicit TSpectrumTab(QWidget* parent = nullptr);

    TMeasurePlotView* plot() const { return plot_; }
    QLabel* windowLabel() const { return windowName_; }
    measure::DitherKind Dither() const;

    void ShowPrepared(const PreparedMeasurement& prepared);

signals:
    void ditherChanged();

private:
    TMeasurePlotView* plot_;
    QLabel* windowName_;
    QButtonGroup* dither_;
};

} // namespace kvantolab
