/*
 * Bundles a measurement with its two painted plots and its table texts, which are converted cell
 * by cell from the core's strings to QString.
 */
#include "ui/messplatz/prepared_measurement.h"

#include "figures/measure_pictures.h"
#include "tables/measure/shown_texts.h"

namespace kvantolab {

// The core's texts (tables/measure/shown_texts.h), as the page shows them too.
SnTableTexts MakeSnTableTexts(const measure::Measurement& measurement) {
    const SnTableShownTexts shown = MakeSnTableShownTexts(measurement);
    SnTableTexts texts;
    for (const std::string& title : shown.header)
        texts.header.push_back(QString::fromStdString(title));
    for (const std::vector<std::string>& row : shown.rows) {
        std::vector<QString> cells;
        cells.reserve(row.size());
        for (const std::string& cell : row)
            cells.push_back(QString::fromStdString(cell));
        texts.rows.push_back(std::move(cells));
    }
    // Taken over by position: entry i belongs to row i, so the loop above must neither skip nor
    // reorder rows.
    texts.offered = shown.offered;
    return texts;
}

PreparedMeasurement PrepareMeasurement(SharedMeasurement measurement, int scale) {
    PreparedMeasurement prepared;
    prepared.snPlot = RenderMeasurePlotImage(MeasurePlot::SnOverBits, *measurement, scale);
    prepared.spectrumPlot = RenderMeasurePlotImage(MeasurePlot::Spectrum, *measurement, scale);
    prepared.table = MakeSnTableTexts(*measurement);
    // Moved last, because the steps above still dereference the pointer; moved earlier, it would
    // be null there. The caller must pass a measurement that is not null.
    prepared.measurement = std::move(measurement);
    return prepared;
}

} // namespace kvantolab
