#pragma once

#include "measure/sn_table.h"

#include <QStringList>

#include <string>
#include <vector>

namespace kvantolab {

// The columns of the S/N table of the Messplatz, as shown and as copied.
QStringList SnTableHeadings();

// The texts of one row as the window shows them: volts with 4 significant digits, decibels
// with two decimals, the point as separator.
QStringList SnRowTexts(const measure::SnRow& row);

// The table for the clipboard: tab-separated cells with a decimal comma and at most 10
// significant digits, one heading row, as "Werte kopieren" puts its tables there.
std::string SnTableTabSeparated(const std::vector<measure::SnRow>& table);

// The exact table: CSV with a heading row and each number with 21 significant digits.
std::string SnTableCsv(const std::vector<measure::SnRow>& table);

} // namespace kvantolab
