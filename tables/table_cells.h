#pragma once

#include "model/signal_model.h"

#include <string>
#include <utility>
#include <vector>

namespace kvantolab {

// One cell of the tables behind the diagram: a text, a whole number or a real of the model.
// Each table form (the exact CSV, the spreadsheet forms) writes the cells in its own way.
struct TableCell {
    enum class Kind { Text, Whole, Real };
    Kind kind = Kind::Text;
    std::string text;    // Text
    long long whole = 0; // Whole
    Real real = 0;       // Real
};

inline TableCell TextCell(std::string text) {
    return {TableCell::Kind::Text, std::move(text), 0, 0};
}
inline TableCell WholeCell(long long value) {
    return {TableCell::Kind::Whole, {}, value, 0};
}
inline TableCell NumberCell(Real value) {
    return {TableCell::Kind::Real, {}, 0, value};
}

using TableRow = std::vector<TableCell>;

// The tables of a computed model, row by row: the title row, then the parameters, one row per
// plot column, one row per sample, the converter values and the figures. Each table starts
// with a title row and a header row of names and units; an empty row follows every table but
// the last.
std::vector<TableRow> MakeTableRows(const TSignalModel& model);

// Writes one cell in a table form; the separator is given for the texts that must be quoted.
using CellWriter = void (*)(std::string& out, const TableCell& cell, char separator);

// The rows in a table form: the cells of a row written by `writeCell` with `separator`
// between them, each row ended by '\n'.
void AppendRows(std::string& out, const std::vector<TableRow>& rows, char separator,
                CellWriter writeCell);

} // namespace kvantolab
