/*
 * Turns one computed sampling result into ready images and QStrings, so that a view has only to
 * hand them to its widgets. The plots come from the figures' renderer, the texts from the table
 * module as UTF-8 std::string; the result itself travels along for later copying.
 */
#include "ui/messplatz/prepared_sampling.h"

#include "figures/sampling_pictures.h"
#include "tables/measure/sampling_texts.h"

namespace kvantolab {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

PreparedSampling PrepareSampling(SharedSampling result, const TSignalModel& model, int scale) {
    PreparedSampling prepared;
    prepared.plot = RenderSamplingPlotImage(SamplingPlot::Signal, *result, scale);
    prepared.spectrum = RenderSamplingPlotImage(SamplingPlot::Spectrum, *result, scale);
    const SamplingFigureTexts figures = MakeSamplingFigureTexts(result->figures);
    prepared.alias = Text(figures.alias);
    prepared.theorem = Text(figures.theorem);
    prepared.rate = Text(figures.rate);
    prepared.amount = Text(figures.amount);
    prepared.codeLegend = Text(CodeWordLegend(model));
    const CodeWordShownTexts table = MakeCodeWordShownTexts(result->codeWords);
    for (const std::string& title : table.header)
        prepared.codeHeader.push_back(Text(title));
    for (const std::vector<std::string>& row : table.rows) {
        std::vector<QString> cells;
        cells.reserve(row.size());
        for (const std::string& cell : row)
            cells.push_back(Text(cell));
        prepared.codeRows.push_back(std::move(cells));
    }
    // Moved last: the plots, figures and table above read through this pointer, which is null once
    // it has been moved from.
    prepared.result = std::move(result);
    return prepared;
}

} // namespace kvantolab
