/*
 * Rounds the S/N table for the screen. It starts from the same rows as the CSV, so both show the
 * same columns, and chooses each column's number format from its title.
 */
#include "tables/measure/shown_texts.h"

#include "model/real_math.h"
#include "tables/measure/measure_tables.h"
#include "tables/shown_number.h"

namespace kvantolab {

namespace {

// The decibel flag affects reals alone; texts and whole numbers return before it is looked at.
std::string ShownText(const TableCell& cell, bool decibels) {
    switch (cell.kind) {
    case TableCell::Kind::Text:
        return cell.text;
    case TableCell::Kind::Whole:
        return std::to_string(cell.whole);
    case TableCell::Kind::Real:
        break;
    }
    return decibels ? FixedText(ToDouble(cell.real), 2) : SignificantText(ToDouble(cell.real), 4);
}

} // namespace

SnTableShownTexts MakeSnTableShownTexts(const measure::Measurement& measurement) {
    const std::vector<TableRow> rows = MakeSnTableRows(measurement);
    SnTableShownTexts texts;
    const TableRow& header = rows.front();
    std::vector<bool> decibels;
    // "S/N / dB" gets two decimals, "dU / V" four significant digits. Renaming a title can thus
    // change how its numbers look.
    for (const TableCell& cell : header) {
        texts.header.push_back(cell.text);
        decibels.push_back(cell.text.find("dB") != std::string::npos);
    }
    // Starts at 1 to skip the header, hence r - 1 for the measurement's own table.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> shown;
        for (std::size_t c = 0; c < header.size(); ++c)
            shown.push_back(ShownText(rows[r][c], decibels[c]));
        texts.rows.push_back(std::move(shown));
        texts.offered.push_back(measurement.table[r - 1].offered);
    }
    return texts;
}

std::string AppliedBoostText(Real appliedDb) {
    return "angewandt: +" + FixedText(ToDouble(appliedDb), 1) + " dB";
}

std::string WindowFunctionText(const measure::Measurement& measurement) {
    return "Fensterfunktion: " + measurement.windowName;
}

} // namespace kvantolab
