#pragma once

#include <iosfwd>
#include <string>

namespace kvantolab::web {

// The lines a case of the differential test writes, one value or array a line:
//   C <case>                      the start of a case
//   X <name> <bits> ...           values that must be equal bit for bit
//   U <name> <bits> ...           values within one unit in the last place
//   S <name> <bits> ...           Uo plus a sine term: within one unit in the last place of the
//                                 larger of the two terms (Uo is the X line "Uo" before)
//   E <name> <base> <bits> ...    an error array: each element within the tolerance of the same
//                                 element of the S array <base>
//   T <name> <text>               texts and integers that must be equal
// Bits are the 10 bytes of the x87 format as 20 hex digits, sign and exponent first.

// A parameter set: the five typed texts, the resolution item, the polarity, the t max item, the
// selection and the grids, tab-separated after "P".
void DumpParameterSet(const std::string& fields, std::ostream& out);

// A typed text for one field: "<field 0..4><tab><text>" after "J".
void DumpJudgedText(const std::string& fields, std::ostream& out);

} // namespace kvantolab::web
