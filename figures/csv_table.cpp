/*
 * Writes a computed model as one CSV text. MakeCsvTables passes a single string through the table
 * functions, which append to it in turn, so their call order is the order of the tables in the
 * file. Named quantities go through Row and numbered series through IndexedRow; both turn reals
 * into text with ExactNumberText. The model is only read, so it has to be computed beforehand.
 */
#include "figures/csv_table.h"

#include "figures/exact_number.h"
#include "figures/option_choices.h"
#include "model/compute_signals.h"

#include <initializer_list>

namespace kvantolab {

namespace {

constexpr const char* kQuantityHeader = "Größe,Wert,Einheit\n";

// Cells are written without quoting, so a name, value or unit must contain no comma, quote or line
// break.
void Row(std::string& csv, const char* name, const std::string& value, const char* unit) {
    csv += name;
    csv += ',';
    csv += value;
    csv += ',';
    csv += unit;
    csv += '\n';
}

void Row(std::string& csv, const char* name, Real value, const char* unit) {
    Row(csv, name, ExactNumberText(value), unit);
}

// The index, then the values.
void IndexedRow(std::string& csv, int index, std::initializer_list<Real> values) {
    // Each value brings its own comma in front, so the row has no trailing one and the caller's
    // list alone sets the number of cells.
    csv += std::to_string(index);
    for (const Real value : values) {
        csv += ',';
        csv += ExactNumberText(value);
    }
    csv += '\n';
}

// The names follow the order of kViewNames and are parted by blanks, since a comma would split the
// cell. A selection without a known bit gives "keine".
std::string ViewList(std::uint8_t selection) {
    std::string list;
    for (const ViewName& view : kViewNames) {
        if ((selection & view.bit) == 0)
            continue;
        if (!list.empty())
            list += ' ';
        list += view.name;
    }
    return list.empty() ? "keine" : list;
}

void Parameters(std::string& csv, const TSignalModel& m) {
    csv += "Parameter\n";
    csv += kQuantityHeader;
    Row(csv, "Uo", m.Uo, "V");
    Row(csv, "Us", m.Us, "V");
    Row(csv, "f", m.Freq, "Hz");
    Row(csv, "phi", m.Phi, "Grad");
    Row(csv, "t max", m.Tmax, "s");
    Row(csv, "T_abt", m.Tabt, "s");
    Row(csv, "U max", m.Umax, "V");
    Row(csv, "N", std::to_string(static_cast<unsigned>(m.Nbit)), "Bit");
    // Nmax is one less than the number written: 255 gives 256.
    Row(csv, "n", std::to_string(m.Nmax + 1), "");
    Row(csv, "Wandler", m.Bipolar ? "bipolar" : "unipolar", "");
    Row(csv, "Ansichten", ViewList(m.Selection), "");
    csv += '\n';
}

// The heading spells out 700, so it is right only while kLastColumn has that value.
void Columns(std::string& csv, const TSignalModel& m) {
    csv += "Plotspalten k = 0 ... 700: t = k * t max / 700\n";
    csv += "k,t / ms,U(t) / V,U2(t) / V,Uq(t) / V,U4(t) / V\n";
    for (int k = 0; k <= kLastColumn; ++k) {
        // U2 and Uq are taken at the held sample, U and U4 at the column itself. By the rule in
        // CsvLayoutDescription, with M = 100 columns 7 to 13 all hold sample 1, and column 14
        // moves on to sample 2.
        const int hold = HoldIndex(m, k);
        IndexedRow(csv, k,
                   {static_cast<Real>(k) * m.TimeStep * 1000, m.Curve[k], m.Quantised[hold],
                    m.SampleError[hold], m.CurveError[k]});
    }
    csv += '\n';
}

void Samples(std::string& csv, const TSignalModel& m) {
    csv += "Abtastwerte i = 0 ... M: t = i * T_abt\n";
    csv += "i,t / ms,U1 / V,U3 / V,Uq / V\n";
    // The last index is included, so the table has SampleCount + 1 rows.
    for (int i = 0; i <= m.SampleCount; ++i) {
        // The cast comes before the division, which would otherwise drop the fraction: i = 25
        // gives 0.0025 s, then 2.5 ms. The step of 0.1 ms is fixed here and not read from Tabt.
        IndexedRow(
            csv, i,
            {static_cast<Real>(i) / 10000 * 1000, m.Samples[i], m.Quantised[i], m.SampleError[i]});
    }
    csv += '\n';
}

void ConverterAndFigures(std::string& csv, const TSignalModel& m) {
    csv += "Wandler-Kennwerte\n";
    csv += kQuantityHeader;
    Row(csv, "dU", m.dU, "V");
    Row(csv, "U min", m.Umin, "V");
    Row(csv, "|dUq|", m.dUq, "V");
    csv += '\n';
    csv += "Kennzahlen\n";
    csv += kQuantityHeader;
    Row(csv, "U eff", m.Ueff, "V");
    Row(csv, "Uq eff", m.UqEff, "V");
    Row(csv, "S / N", m.SnDb, "dB");
}

} // namespace

std::string MakeCsvTables(const TSignalModel& model) {
    std::string csv;
    // Saves repeated growing: the 701 plot columns with five reals of 21 digits come to 73,605
    // digits alone. A longer text still grows the string.
    csv.reserve(std::size_t{96} * 1024);
    csv += "KVANTOLAB: Zahlen zum Diagramm\n\n";
    Parameters(csv, model);
    Columns(csv, model);
    Samples(csv, model);
    ConverterAndFigures(csv, model);
    return csv;
}

// Written by hand, not derived from the tables: a changed column, unit or row above has to be
// changed here too.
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
