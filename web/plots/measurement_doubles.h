#pragma once

// What the plots read of a measurement, as doubles: the form in which the station's worker
// answers (web/station: the S/N table's and the levels' doubles of the x87 values). The page
// writes them into the module's memory as one array of doubles:
//
//   R                       the rows of the S/N table (23)
//   R x 6                   each row: bits, snDb, totalSnDb, theoryDb, lineDb, overdriven (0 or 1)
//   floorDb
//   B                       the bins of each spectrum (5001)
//   B                       quantisedDb
//   B                       errorDb
//
// A value without a number (the worker's null) is NaN; the plots draw it as they draw an
// infinity: a table value not at all, a level on the bottom row. The spectral window's name
// comes as a text of its own. Each double is the real it holds exactly, so the plots show a
// measurement's doubles as they show its x87 values wherever rounding to a double leaves a
// value on the same pixel.

#include "measure/station.h"

#include <optional>
#include <span>
#include <string_view>

namespace kvantolab::web {

// A measurement with the fields the plots read (table rows: bits, snDb, totalSnDb, theoryDb,
// lineDb, overdriven; floorDb, windowName, quantisedDb, errorDb) and nothing else; none for
// doubles of another layout: a count that is no whole number, a flag neither 0 nor 1, too few
// or too many values.
std::optional<measure::Measurement> ReadPlotDoubles(std::span<const double> values,
                                                    std::string_view windowName);

} // namespace kvantolab::web
