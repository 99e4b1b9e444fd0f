/*
 * Lays out the results of the sampling tab as cells: one row of figures, and a list of code words
 * with one row per sample. The CSV functions pass these rows to AppendRows with the exact writer,
 * the clipboard functions with the spreadsheet writer or as SYLK. Since the forms share their row
 * builders, they agree in columns and order.
 */
#include "tables/measure/sampling_tables.h"

#include "tables/csv_table.h"
#include "tables/measure/sampling_texts.h"
#include "tables/spreadsheet_table.h"

#include <initializer_list>

namespace kvantolab {

namespace {

TableRow Header(std::initializer_list<const char*> names) {
    TableRow row;
    for (const char* name : names)
        row.push_back(TextCell(name));
    return row;
}

} // namespace

// The single data row follows the header's order by position. Frequencies are held in Hz and
// divided by 1000 for the kHz columns, while the data rate and amount already come in the units of
// their titles.
std::vector<TableRow> MakeSamplingFigureRows(const measure::SamplingResult& result) {
    const SamplingFigures& f = result.figures;
    // The rate is converted to Real before the division so that no fraction is lost: 44100 Hz
    // becomes 44.1 kHz, where an integer division would give 44.
    return {Header({"f / kHz", "f_abt / kHz", "k", "f_a / kHz", "Abtasttheorem f_abt > 2·f",
                    "Datenrate / (kbit/s)", "Datenmenge je Minute / kB"}),
            {NumberCell(result.settings.freqHz / 1000),
             NumberCell(static_cast<Real>(result.rateHz) / 1000), WholeCell(f.k),
             NumberCell(f.aliasHz / 1000), TextCell(TheoremWord(f)), NumberCell(f.dataRateKbits),
             NumberCell(f.dataPerMinuteKb)}};
}

std::string MakeSamplingTableCsv(const measure::SamplingResult& result) {
    std::string csv;
    AppendRows(csv, MakeSamplingFigureRows(result), ',', WriteExactCell);
    return csv;
}

// An empty list of words still yields the header row. The code word goes in as a text cell, not as
// a number, which keeps its leading zeros: 0011 must not turn into 11.
std::vector<TableRow> MakeCodeWordRows(const std::vector<CodeWord>& words) {
    std::vector<TableRow> rows;
    rows.reserve(words.size() + 1);
    // MakeCodeWordShownTexts repeats these six titles for the screen, so a renamed or moved column
    // has to be changed there too.
    rows.push_back(Header({"i", "t / ms", "U1 / V", "q", "Codewort", "U3 / V"}));
    for (const CodeWord& w : words)
        rows.push_back({WholeCell(w.index), NumberCell(w.timeMs), NumberCell(w.sample),
                        WholeCell(w.q), TextCell(w.word), NumberCell(w.quantised)});
    return rows;
}

std::string MakeCodeWordsCsv(const std::vector<CodeWord>& words) {
    std::string csv;
    AppendRows(csv, MakeCodeWordRows(words), ',', WriteExactCell);
    return csv;
}

// For pasting into a spreadsheet: tabs separate the columns, which leaves the comma free to be the
// decimal sign.
std::string MakeCodeWordsTabSeparated(const std::vector<CodeWord>& words) {
    std::string out;
    AppendRows(out, MakeCodeWordRows(words), '\t', WriteSpreadsheetCell);
    return out;
}

std::string MakeCodeWordsSylk(const std::vector<CodeWord>& words) {
    return SylkOfRows(MakeCodeWordRows(words));
}

// The column lists quoted here are written by hand and must follow the two Header calls above.
std::string SamplingTablesDescription() {
    return "Die Tabellen der Abtastung (CSV wie --csv, 21 gültige Stellen):\n"
           "  --sampling-table  f / kHz,f_abt / kHz,k,f_a / kHz,Abtasttheorem f_abt > 2·f,\n"
           "                    Datenrate / (kbit/s),Datenmenge je Minute / kB\n"
           "                    eine Zeile; k = round(f / f_abt) (bei genau 1/2 zur geraden\n"
           "                    Zahl), f_a = |f - k·f_abt|, erfüllt / verletzt,\n"
           "                    1 kB = 1000 Byte\n"
           "  --codes           i,t / ms,U1 / V,q,Codewort,U3 / V\n"
           "                    eine Zeile je Abtastwert i = 0 ... M des Diagramms (T_abt =\n"
           "                    100 µs); q = U3 / dU, Codewort: die N Binärziffern von\n"
           "                    q - q_min (q_min = U min / dU; U min 00...0, U max 11...1)\n";
}

} // namespace kvantolab
