/*
 * Turns table cells into comma-separated text without rounding away any of the model's precision.
 * MakeTableRows supplies the rows, AppendRows walks them and calls WriteExactCell for the cells,
 * and that same writer also serves the CSV tables of the measuring station.
 */
#include "tables/csv_table.h"

#include "tables/exact_number.h"
#include "tables/table_cells.h"

namespace kvantolab {

// The separator is part of the signature AppendRows expects and plays no role here: texts are
// written unquoted, so a cell text must not contain the separator itself.
void WriteExactCell(std::string& out, const TableCell& cell, char /*separator*/) {
    switch (cell.kind) {
    case TableCell::Kind::Text:
        out += cell.text;
        break;
    case TableCell::Kind::Whole:
        out += std::to_string(cell.whole);
        break;
    case TableCell::Kind::Real:
        out += ExactNumberText(cell.real);
        break;
    }
}

std::string MakeCsvTables(const TSignalModel& model) {
    std::string csv;
    // A starting capacity that saves regrowth, not a limit.
    csv.reserve(std::size_t{96} * 1024);
    AppendRows(csv, MakeTableRows(model), ',', WriteExactCell);
    return csv;
}

// Column names and formulas are spelled out by hand here, so a change to the rows of MakeTableRows
// has to be repeated in this text.
std::string CsvLayoutDescription() {
    return "Aufbau der CSV-Datei (UTF-8, Komma als Trenner, Punkt als Dezimalzeichen, jede\n"
           "reelle Zahl mit 21 gültigen Stellen, so dass sie genau den Wert des Modells\n"
           "wiedergibt). Nach der Titelzeile folgen fünf Tabellen, jede mit einer\n"
           "Überschrift, einer Kopfzeile mit Namen und Einheiten und einer Leerzeile danach:\n"
           "  Parameter          Größe,Wert,Einheit: Uo, Us, f (Hz), phi, t max (s), T_abt (s),\n"
           "                     U max, N, n, Wandler, Ansichten\n"
           "  Plotspalten        k,t / ms,U(t) / V,U2(t) / V,Uq(t) / V,U4(t) / V\n"
           "                     für k = 0 ... 700, t = k * t max / 700; U2 und Uq halten\n"
           "                     den Abtastwert i = ganzzahliger Teil von k * M / 700\n"
           "  Abtastwerte        i,t / ms,U1 / V,U3 / V,Uq / V\n"
           "                     für i = 0 ... M, t = i * 0.1 ms, M = t max / 0.1 ms\n"
           "  Wandler-Kennwerte  Größe,Wert,Einheit: dU, U min, |dUq|\n"
           "  Kennzahlen         Größe,Wert,Einheit: U eff, Uq eff, S / N (dB)\n";
}

} // namespace kvantolab
