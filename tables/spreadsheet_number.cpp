/*
 * Formats a Real with the soft-float formatter or std::to_chars, then swaps the decimal point and
 * exponent letter for the spreadsheet's.
 */
#include "tables/spreadsheet_number.h"

#include "model/extended/number_texts.h"
#include "model/real_math.h"
#include "tables/exact_number.h"

#include <charconv>
#include <cmath>

namespace kvantolab {

std::string SpreadsheetNumberText(Real value, char decimal) {
    if (IsNan(value) || IsInf(value))
        return ExactNumberText(value);
    // Negative zero also compares equal to 0 and so loses its sign here.
    if (value == 0)
        return "0";
#if KVANTOLAB_REAL_IS_SOFT
    std::string number = GeneralText(value, kSpreadsheetDigits);
#else
    char text[64];
    const std::to_chars_result result = std::to_chars(
        text, text + sizeof text, value, std::chars_format::general, kSpreadsheetDigits);
    // to_chars writes no terminating zero, so the string ends at result.ptr.
    std::string number(text, result.ptr);
#endif
    // With the default comma, 1.25e-05 becomes 1,25E-05.
    for (char& c : number) {
        if (c == '.')
            c = decimal;
        else if (c == 'e')
            c = 'E';
    }
    return number;
}

} // namespace kvantolab
