#pragma once

#include "measure/station.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace kvantolab {

using SharedMeasurement = std::shared_ptr<const measure::Measurement>;

// The table "S/N über N" as the window shows it: the column titles, then one row of cell texts
// per N, and whether the row's N is one the main window's list offers (bold).
struct SnTableTexts {
    std::vector<QString> header;
    std::vector<std::vector<QString>> rows;
    std::vector<bool> offered;
};

// A measurement with everything the window shows of it made ready: both plots painted at the
// window's pixel scale and the table's texts formatted. It is made on the worker's thread, so
// that the window's own thread only hands the pictures and texts to its widgets.
struct PreparedMeasurement {
    SharedMeasurement measurement;
    QImage snPlot;
    QImage spectrumPlot;
    SnTableTexts table;
};

using SharedPrepared = std::shared_ptr<const PreparedMeasurement>;

SnTableTexts MakeSnTableTexts(const measure::Measurement& measurement);

// Paints both plots at `scale` device pixels per pixel and formats the table. Any thread.
PreparedMeasurement PrepareMeasurement(SharedMeasurement measurement, int scale);

} // namespace kvantolab
