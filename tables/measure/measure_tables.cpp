/*
 * Lays out a finished measurement as rows of cells and renders them in several text forms. The two
 * row builders fix titles, column order and number kinds once, and the CSV, tab-separated, SYLK
 * and spreadsheet functions differ just in the cell writer or renderer they pass the rows to. A
 * new column therefore goes into the row builder, and into the German description at the end.
 */
#include "tables/measure/measure_tables.h"

#include "tables/csv_table.h"
#include "tables/spreadsheet_table.h"

#include <initializer_list>

namespace kvantolab {

namespace {

TableCell YesNo(bool yes) {
    return TextCell(yes ? "ja" : "nein");
}

TableRow Header(std::initializer_list<const char*> names) {
    TableRow row;
    for (const char* name : names)
        row.push_back(TextCell(name));
    return row;
}

} // namespace

// Row 0 is the header, so measurement.table[i] lands in row i + 1. MakeSnTableShownTexts relies on
// this offset when it looks up the offered flag, and on the header being there even for an empty
// table.
std::vector<TableRow> MakeSnTableRows(const measure::Measurement& measurement) {
    std::vector<TableRow> rows;
    rows.reserve(measurement.table.size() + 1);
    // Titles and cells are matched by position alone, so both lists must keep the same order and
    // length. The letters "dB" in a title also matter: MakeSnTableShownTexts picks the number
    // format of the column by them.
    rows.push_back(Header({"N", "n", "dU / V", "Uq eff / V", "dU / √12 / V", "S/N / dB",
                           "S/N gegen Gesamtfehler / dB", "20·lg(U eff·√12 / dU) / dB",
                           "6.02·N + 1.76 / dB", "in der Liste", "übersteuert"}));
    for (const measure::SnRow& r : measurement.table)
        rows.push_back({WholeCell(r.bits), WholeCell(r.levels), NumberCell(r.dU),
                        NumberCell(r.uqEff), NumberCell(r.uniformUqEff), NumberCell(r.snDb),
                        NumberCell(r.totalSnDb), NumberCell(r.theoryDb), NumberCell(r.lineDb),
                        YesNo(r.offered), YesNo(r.overdriven)});
    return rows;
}

std::string MakeSnTableCsv(const measure::Measurement& measurement) {
    std::string csv;
    AppendRows(csv, MakeSnTableRows(measurement), ',', WriteExactCell);
    return csv;
}

// Same rows as the CSV, but with WriteSpreadsheetCell, which gives up exactness for the rounded
// decimal-comma form a spreadsheet takes from the clipboard.
std::string MakeSnTableTabSeparated(const measure::Measurement& measurement) {
    std::string out;
    AppendRows(out, MakeSnTableRows(measurement), '\t', WriteSpreadsheetCell);
    return out;
}

std::string MakeSnTableSylk(const measure::Measurement& measurement) {
    return SylkOfRows(MakeSnTableRows(measurement));
}

std::string MakeSnTableSpreadsheetFile(const measure::Measurement& measurement) {
    return SpreadsheetFileOfRows(MakeSnTableRows(measurement));
}

// The bin index serves directly as the frequency: 10 kHz sampled over 1 s puts the bins 1 Hz
// apart, so bin 50 is 50 Hz. The loop runs over quantisedDb and reads errorDb with the same index,
// so errorDb must be at least as long.
std::vector<TableRow> MakeSpectrumRows(const measure::Measurement& measurement) {
    std::vector<TableRow> rows;
    rows.reserve(measurement.quantisedDb.size() + 1);
    rows.push_back(Header({"f / Hz", "quantisiert / dB", "Quantisierungsfehler / dB"}));
    for (std::size_t bin = 0; bin < measurement.quantisedDb.size(); ++bin)
        rows.push_back({WholeCell(static_cast<long long>(bin)),
                        NumberCell(measurement.quantisedDb[bin]),
                        NumberCell(measurement.errorDb[bin])});
    return rows;
}

std::string MakeSpectrumCsv(const measure::Measurement& measurement) {
    std::string csv;
    // 5001 bins at about 64 bytes: a four-digit frequency, two reals of up to 27 characters such
    // as -1.(20 digits)e+01, two commas and the line end come to 61.
    csv.reserve(std::size_t{5001} * 64);
    AppendRows(csv, MakeSpectrumRows(measurement), ',', WriteExactCell);
    return csv;
}

std::string MeasureTablesDescription() {
    return "Die Tabellen des Messplatzes (CSV wie --csv, 21 gültige Stellen) gehen von\n"
           "Signal und Wandler der übrigen Optionen aus, mit 10 kHz über 1 s abgetastet:\n"
           "  --sn-table   N,n,dU / V,Uq eff / V,dU / √12 / V,S/N / dB,\n"
           "               S/N gegen Gesamtfehler / dB,20·lg(U eff·√12 / dU) / dB,\n"
           "               6.02·N + 1.76 / dB,in der Liste,übersteuert\n"
           "               eine Zeile je N = 2 ... 24; S/N wie im Fenster (gegen Uq eff),\n"
           "               der Gesamtfehler ist quantisiert minus unbegrenztes Signal;\n"
           "               in der Liste und übersteuert: ja / nein\n"
           "  --spectrum   f / Hz,quantisiert / dB,Quantisierungsfehler / dB\n"
           "               eine Zeile je 1 Hz von 0 bis 5000 Hz (Abtastwerte 0 ... 9999),\n"
           "               Pegel bezogen auf A_FS = (U max - U min) / 2; ohne Leistung -inf\n";
}

} // namespace kvantolab
