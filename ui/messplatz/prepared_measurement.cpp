#include "ui/messplatz/prepared_measurement.h"

#include "figures/measure_pictures.h"
#include "tables/measure/measure_tables.h"

namespace kvantolab {

namespace {

// A cell as the window shows it: decibels with two decimals, volts with four significant
// digits, the point as separator (as every number of the program).
QString ShownText(const TableCell& cell, bool decibels) {
    switch (cell.kind) {
    case TableCell::Kind::Text:
        return QString::fromStdString(cell.text);
    case TableCell::Kind::Whole:
        return QString::number(cell.whole);
    case TableCell::Kind::Real:
        break;
    }
    return decibels ? QString::number(double(cell.real), 'f', 2)
                    : QString::number(double(cell.real), 'g', 4);
}

} // namespace

SnTableTexts MakeSnTableTexts(const measure::Measurement& measurement) {
    const std::vector<TableRow> rows = MakeSnTableRows(measurement);
    SnTableTexts texts;
    const TableRow& header = rows.front();
    std::vector<bool> decibels;
    for (const TableCell& cell : header) {
        texts.header.push_back(QString::fromStdString(cell.text));
        decibels.push_back(cell.text.find("dB") != std::string::npos);
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<QString> shown;
        for (std::size_t c = 0; c < header.size(); ++c)
            shown.push_back(ShownText(rows[r][c], decibels[c]));
        texts.rows.push_back(std::move(shown));
        texts.offered.push_back(measurement.table[r - 1].offered);
    }
    return texts;
}

PreparedMeasurement PrepareMeasurement(SharedMeasurement measurement, int scale) {
    PreparedMeasurement prepared;
    prepared.snPlot = RenderMeasurePlotImage(MeasurePlot::SnOverBits, *measurement, scale);
    prepared.spectrumPlot = RenderMeasurePlotImage(MeasurePlot::Spectrum, *measurement, scale);
    prepared.table = MakeSnTableTexts(*measurement);
    prepared.measurement = std::move(measurement);
    return prepared;
}

} // namespace kvantolab
