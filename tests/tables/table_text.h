#pragma once

// Reading the table forms back in the tests: rows of cells, and numbers in either form.

#include <optional>
#include <string>
#include <vector>

namespace kvantolab::test {

using TableText = std::vector<std::vector<std::string>>;

// The lines of `text`, each split at `separator`; a cell in double quotes loses its quotes.
TableText SplitTable(const std::string& text, char separator);

// The cell as the exact CSV writes a real ("1.5e+00", "inf") or a whole number; nothing for
// a text.
std::optional<long double> ExactNumber(const std::string& cell);

// The cell as a German spreadsheet reads a number: digits with a decimal comma, an optional
// sign and exponent "E-05"; nothing for anything else.
std::optional<long double> GermanNumber(const std::string& cell);

// The digits of a number text from its first non-zero digit to its last digit before the
// exponent, the decimal sign (comma or point) not counted.
int SignificantDigits(const std::string& cell);

// Whether `written` is `exact` rounded to ten significant digits: within half a unit of the
// tenth digit (and the binary rounding of the reading).
bool EqualAtTenDigits(long double written, long double exact);

} // namespace kvantolab::test
