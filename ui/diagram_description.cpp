#include "ui/diagram_description.h"

#include "model/admissible_values.h"
#include "model/number_text.h"
#include "plot/views.h"
#include "ui/legend_table.h"

#include <QStringList>

namespace kvantolab {

namespace {

QString Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

} // namespace

QString DiagramAccessibleName() {
    return QStringLiteral("Diagramm");
}

QString DiagramDescription(const TSignalModel& model, std::uint8_t selection, GridSwitches grids) {
    QStringList views;
    for (const View& view : kViews)
        for (const Legend& legend : kLegends)
            if (legend.bit == view.bit && (selection & view.bit) != 0)
                views << QString::fromUtf8(legend.describedAs);
    QStringList shownGrids;
    if (grids.sampleGrid)
        shownGrids << QStringLiteral("Abtastzeitpunkte");
    if (grids.levelGrid && HasLevelGrid(model.Nbit))
        shownGrids << QStringLiteral("mögliche Signalwerte");

    QStringList sentences;
    sentences << (views.isEmpty() ? QStringLiteral("Keine Darstellung eingeschaltet.")
                                  : QStringLiteral("Eingeschaltet: %1.").arg(views.join(", ")));
    if (!shownGrids.isEmpty())
        sentences << QStringLiteral("Raster: %1.").arg(shownGrids.join(", "));
    sentences << QStringLiteral("Zeitbereich 0 bis t max = %1 ms.")
                     .arg(Trimmed(FormatNumber(model.Tmax * 1000, kPattern6_3)));
    sentences << QStringLiteral("Auflösung N = %1 Bit.").arg(model.Nbit);
    sentences << (model.Overdriven ? QStringLiteral("AD-Wandler übersteuert!")
                                   : QStringLiteral("AD-Wandler nicht übersteuert."));
    return sentences.join(QLatin1Char(' '));
}

} // namespace kvantolab
