#pragma once

#include "measure/dither.h"
#include "measure/station.h"

#include <QWidget>

class QButtonGroup;
class QLabel;

namespace kvantolab {

class TPlotArea;

// The tab "Spektrum": the plot of the quantised series and of the error, the name of the
// spectral window, and the dither switch that drives the table and the sound as well.
class TSpectrumTab : public QWidget {
    Q_OBJECT
public:
    explicit TSpectrumTab(QWidget* parent = nullptr);

    QWidget* plot() const;
    QLabel* windowLabel() const { return windowName_; }
    measure::DitherKind Dither() const;

    void ShowSpectrum(const measure::Measurement& measurement);

signals:
    void ditherChanged();

private:
    TPlotArea* plot_;
    QLabel* windowName_;
    QButtonGroup* dither_;
};

} // namespace kvantolab
