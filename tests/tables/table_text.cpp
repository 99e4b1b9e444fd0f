/*
 * Reads written tables back into cells and numbers, so that tests can compare two forms by value
 * and not by spelling. SplitTable cuts the text into rows; ExactNumber or GermanNumber then turns
 * a cell into a number, or into nothing if it isn't in that notation; SignificantDigits and
 * EqualAtTenDigits judge the precision of the result. Nothing is kept between calls. The numbers
 * are read by strtold, which follows the C locale, so a locale with a decimal point must be in
 * force.
 */
#include "tests/tables/table_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace kvantolab::test {

namespace {

// Inside quotes the separator is plain text and a doubled quote stands for one: "a""b" gives a"b.
// There is one cell more than there are separators, so "a;" gives "a" and an empty cell.
std::vector<std::string> SplitLine(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"' && cell.empty()) {
            // A quote opens a quoted part only while the cell is still empty; after other
            // characters it is kept as text.
            quoted = true;
        } else if (c == separator) {
            // A moved-from string has an unspecified value, hence the clear before the next cell.
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(std::move(cell));
    return cells;
}

// Takes an optional minus and then digits only; a lone "-" gives nothing because no digit follows.
std::optional<long double> Whole(const std::string& cell) {
    const std::size_t digits = cell[0] == '-' ? 1 : 0;
    if (cell.size() == digits || !std::all_of(cell.begin() + static_cast<long>(digits), cell.end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::strtold(cell.c_str(), nullptr);
}

} // namespace

TableText SplitTable(const std::string& text, char separator) {
    TableText rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        rows.push_back(line.empty() ? std::vector<std::string>{} : SplitLine(line, separator));
    return rows;
}

std::optional<long double> ExactNumber(const std::string& cell) {
    if (cell.empty())
        return std::nullopt;
    if (const std::optional<long double> whole = Whole(cell))
        return whole;
    if (cell == "inf" || cell == "-inf" || cell == "nan")
        return std::strtold(cell.c_str(), nullptr);
    char* end = nullptr;
    const long double value = std::strtold(cell.c_str(), &end);
    // The whole cell must be consumed and an exponent present, so "1.5" counts as a text while
    // "1.5e+00" is a number. Whole numbers have already returned above.
    if (end != cell.c_str() + cell.size() || cell.find("e") == std::string::npos)
        return std::nullopt;
    return value;
}

std::optional<long double> GermanNumber(const std::string& cell) {
    // The character list keeps out what strtold would otherwise accept: a decimal point, leading
    // blanks, hexadecimal, inf and nan.
    if (cell.empty() || cell.find_first_not_of("-0123456789,E+") != std::string::npos)
        return std::nullopt;
    std::string point = cell;
    std::replace(point.begin(), point.end(), ',', '.');
    char* end = nullptr;
    const long double value = std::strtold(point.c_str(), &end);
    if (end != point.c_str() + point.size())
        return std::nullopt;
    return value;
}

// "0,005" has the digits 0005 and counts 1; "1000000000" has no decimal sign, so its zeros count
// and it gives 10.
int SignificantDigits(const std::string& cell) {
    const std::string mantissa = cell.substr(0, cell.find('E'));
    std::string digits;
    for (const char c : mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    // Zero has no non-zero digit to start from and counts as one digit.
    if (first == std::string::npos)
        return 1;
    const std::size_t last = digits.find_last_not_of('0');
    // Zeros before the decimal sign are significant; the forms drop trailing zeros after it.
    const bool fraction = mantissa.find_first_of(",.") != std::string::npos;
    return static_cast<int>((fraction ? last : digits.size() - 1) - first + 1);
}

bool EqualAtTenDigits(long double written, long double exact) {
    if (exact == 0)
        return written == 0;
    // The unit is the place value of the tenth digit. For 2/3 the logarithm's floor is -1, so the
    // unit is 1e-10, and 0.6666666667 is off by about 3.3e-11, within the half unit of 5e-11. Zero
    // is handled above because it has no logarithm.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - 9);
    return std::fabs(written - exact) <= unit / 2 * (1 + 1e-9L);
}

} // namespace kvantolab::test
