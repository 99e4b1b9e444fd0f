/*
 * Builds the diagram's numbers as rows of typed cells and leaves their formatting to a cell
 * writer. MakeTableRows passes one Rows collector through the table functions, and their call
 * order is the order of the tables in the output. AppendRows then walks finished rows and calls
 * the given writer for each cell. The model is only read, so it must be computed beforehand.
 */
#include "tables/table_cells.h"

#include "model/compute_signals.h"
#include "plot/views.h"
#include "tables/option_choices.h"

#include <initializer_list>

namespace kvantolab {

namespace {

// Collects rows in call order. It checks no widths: a header and the rows below it line up only if
// the caller passes as many names as values.
class Rows {
public:
    void Title(const char* title) { rows_.push_back({TextCell(title)}); }
    void Header(std::initializer_list<const char*> names) {
        TableRow row;
        for (const char* name : names)
            row.push_back(TextCell(name));
        rows_.push_back(std::move(row));
    }
    // A table of quantities: the title, then the header of name, value and unit.
    void QuantityTable(const char* title) {
        Title(title);
        Header({"Größe", "Wert", "Einheit"});
    }
    void Quantity(const char* name, TableCell value, const char* unit) {
        rows_.push_back({TextCell(name), std::move(value), TextCell(unit)});
    }
    // The index, then the values.
    void Indexed(int index, std::initializer_list<Real> values) {
        TableRow row;
        row.reserve(values.size() + 1);
        row.push_back(WholeCell(index));
        for (const Real value : values)
            row.push_back(NumberCell(value));
        rows_.push_back(std::move(row));
    }
    // Adds a row without cells, which AppendRows turns into a blank line.
    void End() { rows_.emplace_back(); }
    // Moves the rows out, so it has to be the last call on the object.
    std::vector<TableRow> Take() { return std::move(rows_); }

private:
    std::vector<TableRow> rows_;
};

// The names follow the order of kViews, whatever order the user chose them in. Bits that belong to
// no view are ignored, and a mask that matches none gives "keine".
std::string ViewList(std::uint8_t selection) {
    std::string list;
    for (const View& view : kViews) {
        if ((selection & view.bit) == 0)
            continue;
        if (!list.empty())
            list += ' ';
        list += view.name;
    }
    return list.empty() ? "keine" : list;
}

void Parameters(Rows& rows, const TSignalModel& m) {
    rows.QuantityTable("Parameter");
    rows.Quantity("Uo", NumberCell(m.Uo), "V");
    rows.Quantity("Us", NumberCell(m.Us), "V");
    rows.Quantity("f", NumberCell(m.Freq), "Hz");
    rows.Quantity("phi", NumberCell(m.Phi), "Grad");
    rows.Quantity("t max", NumberCell(m.Tmax), "s");
    rows.Quantity("T_abt", NumberCell(m.Tabt), "s");
    rows.Quantity("U max", NumberCell(m.Umax), "V");
    rows.Quantity("N", WholeCell(m.Nbit), "Bit");
    // Nmax is one less than the number of signal values: 255 is shown as 256. It is widened before
    // the addition so that the sum cannot overflow an int.
    rows.Quantity("n", WholeCell(static_cast<long long>(m.Nmax) + 1), "");
    rows.Quantity("Wandler", TextCell(m.Bipolar ? "bipolar" : "unipolar"), "");
    rows.Quantity("Ansichten", TextCell(ViewList(m.Selection)), "");
    rows.End();
}

void Columns(Rows& rows, const TSignalModel& m) {
    rows.Title("Plotspalten k = 0 ... 700: t = k * t max / 700");
    rows.Header({"k", "t / ms", "U(t) / V", "U2(t) / V", "Uq(t) / V", "U4(t) / V"});
    for (int k = 0; k <= kLastColumn; ++k) {
        // Two indices meet in one row: Curve and CurveError have an entry per plot column, while
        // Quantised and SampleError have one per sample and are read at the sample that HoldIndex
        // gives for column k.
        const int hold = HoldIndex(m, k);
        rows.Indexed(k, {static_cast<Real>(k) * m.TimeStep * 1000, m.Curve[k], m.Quantised[hold],
                         m.SampleError[hold], m.CurveError[k]});
    }
    rows.End();
}

void Samples(Rows& rows, const TSignalModel& m) {
    rows.Title("Abtastwerte i = 0 ... M: t = i * T_abt");
    rows.Header({"i", "t / ms", "U1 / V", "U3 / V", "Uq / V"});
    // The upper bound is inclusive, so SampleCount + 1 rows are written and a count of 0 still
    // gives the row for i = 0.
    for (int i = 0; i <= m.SampleCount; ++i) {
        // The cast keeps the division out of integer arithmetic: i = 25 gives 0.0025 s and then
        // 2.5 ms, where an int division would give 0.
        rows.Indexed(i, {static_cast<Real>(i) / 10000 * 1000, m.Samples[i], m.Quantised[i],
                         m.SampleError[i]});
    }
    rows.End();
}

void ConverterAndFigures(Rows& rows, const TSignalModel& m) {
    rows.QuantityTable("Wandler-Kennwerte");
    rows.Quantity("dU", NumberCell(m.dU), "V");
    rows.Quantity("U min", NumberCell(m.Umin), "V");
    rows.Quantity("|dUq|", NumberCell(m.dUq), "V");
    rows.End();
    rows.QuantityTable("Kennzahlen");
    rows.Quantity("U eff", NumberCell(m.Ueff), "V");
    rows.Quantity("Uq eff", NumberCell(m.UqEff), "V");
    // No End() follows, since the last table has no empty row after it.
    rows.Quantity("S / N", NumberCell(m.SnDb), "dB");
}

} // namespace

std::vector<TableRow> MakeTableRows(const TSignalModel& model) {
    Rows rows;
    rows.Title("KVANTOLAB: Zahlen zum Diagramm");
    rows.End();
    Parameters(rows, model);
    Columns(rows, model);
    Samples(rows, model);
    ConverterAndFigures(rows, model);
    return rows.Take();
}

void AppendRows(std::string& out, const std::vector<TableRow>& rows, char separator,
                CellWriter writeCell) {
    for (const TableRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The separator goes before every cell but the first, so no row ends in one and an
            // empty row is just the line end.
            if (i > 0)
                out += separator;
            writeCell(out, row[i], separator);
        }
        out += '\n';
    }
}

} // namespace kvantolab
