#pragma once

// The doubles that the station's worker hands over for the plots (web/plots/measurement_doubles.h)
// of a measurement measured on the desktop: each x87 value rounded to the nearest double, as the
// worker rounds them.

#include "measure/station.h"

#include <vector>

namespace kvantolab::test {

inline std::vector<double> PlotDoubles(const measure::Measurement& m) {
    std::vector<double> values{static_cast<double>(m.table.size())};
    for (const measure::SnRow& row : m.table)
        for (const Real v : {Real(row.bits), row.snDb, row.totalSnDb, row.theoryDb, row.lineDb,
                             Real(row.overdriven ? 1 : 0)})
            values.push_back(static_cast<double>(v));
    values.push_back(static_cast<double>(m.floorDb));
    values.push_back(static_cast<double>(m.quantisedDb.size()));
    for (const std::vector<Real>* levels : {&m.quantisedDb, &m.errorDb})
        for (const Real v : *levels)
            values.push_back(static_cast<double>(v));
    return values;
}

} // namespace kvantolab::test
