/*
 * Builds a German text sentence by sentence from the selection bits, the grid switches and fields
 * of the model. The names of the selected views are joined into one list, with a sentence of its
 * own when none is on. The grid sentence is left out when no grid shows, while time range,
 * resolution and converter state are always given.
 */
#include "ui/diagram_description.h"

#include "model/number_text.h"
#include "plot/views.h"

#include <QStringList>

namespace kvantolab {

namespace {

struct ViewName {
    std::uint8_t bit;
    const char* name;
};

// The order of this table is the order in which the views are read out.
constexpr ViewName kViewNames[] = {
    {kShowCurve, "Signal U(t)"},
    {kShowStaircase, "wertdiskretes Treppensignal U2(t)"},
    {kShowSamples, "Abtastwerte U1"},
    {kShowQuantised, "wert- und zeitdiskrete Abtastwerte U3"},
    {kShowErrorStaircase, "Fehler-Treppensignal Uq(t)"},
    {kShowSignalError, "Signal-Fehler U4(t)"},
};

// The level grid is drawn only up to 6 bits.
constexpr int kLevelGridBits = 6;

QString Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

} // namespace

QString DiagramAccessibleName() {
    return QStringLiteral("Diagramm");
}

QString DiagramDescription(const TSignalModel& model, std::uint8_t selection, GridSwitches grids) {
    QStringList views;
    for (const ViewName& view : kViewNames)
        if ((selection & view.bit) != 0)
            views << QString::fromUtf8(view.name);
    QStringList shownGrids;
    if (grids.sampleGrid)
        shownGrids << QStringLiteral("Abtastzeitpunkte");
    // The switch alone is not enough: at Nbit 6 the level grid is mentioned, at 7 it is not, even
    // when switched on.
    if (grids.levelGrid && model.Nbit <= kLevelGridBits)
        shownGrids << QStringLiteral("mögliche Signalwerte");

    QStringList sentences;
    sentences << (views.isEmpty() ? QStringLiteral("Keine Darstellung eingeschaltet.")
                                  : QStringLiteral("Eingeschaltet: %1.").arg(views.join(", ")));
    if (!shownGrids.isEmpty())
        sentences << QStringLiteral("Raster: %1.").arg(shownGrids.join(", "));
    // Tmax times 1000 gives milliseconds, so 0.02 is read as 20 ms.
    sentences << QStringLiteral("Zeitbereich 0 bis t max = %1 ms.")
                     .arg(Trimmed(FormatNumber(model.Tmax * 1000, kPattern6_3)));
    sentences << QStringLiteral("Auflösung N = %1 Bit.").arg(model.Nbit);
    sentences << (model.Overdriven ? QStringLiteral("AD-Wandler übersteuert!")
                                   : QStringLiteral("AD-Wandler nicht übersteuert."));
    return sentences.join(QLatin1Char(' '));
}

} // namespace kvantolab
