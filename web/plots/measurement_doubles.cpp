/*
 * Builds the part of a measurement that the plots need from one flat list of doubles: the row
 * count, six values for each row, the floor, the bin count, then the two spectra one after the
 * other. Each count is checked against the list's length before values are read by it.
 */
#include "web/plots/measurement_doubles.h"

#include "web/plots/real_of_double.h"

#include <string>

namespace kvantolab::web {

namespace {

constexpr std::size_t kRowValues = 6;

// A count, as a double: a whole number from 0 to `most`.
std::optional<std::size_t> CountOf(double value, std::size_t most) {
    // The negated comparison also refuses NaN, and the upper bound comes before the cast, which is
    // undefined for values out of range. 2.5 fails because it casts to 2.
    if (!(value >= 0) || value > static_cast<double>(most) ||
        value != static_cast<double>(static_cast<std::size_t>(value)))
        return std::nullopt;
    return static_cast<std::size_t>(value);
}

} // namespace

std::optional<measure::Measurement> ReadPlotDoubles(std::span<const double> values,
                                                    std::string_view windowName) {
    if (values.empty())
        return std::nullopt;
    const std::optional<std::size_t> rows = CountOf(values[0], values.size() / kRowValues);
    // The 3 stands for the row count, the floor and the bin count: 23 rows need at least 3 + 138 =
    // 141 values.
    if (!rows || values.size() < 3 + *rows * kRowValues)
        return std::nullopt;
    measure::Measurement m;
    std::size_t at = 1;
    for (std::size_t r = 0; r < *rows; ++r, at += kRowValues) {
        const std::optional<std::size_t> bits = CountOf(values[at], 64);
        const double overdriven = values[at + 5];
        if (!bits || (overdriven != 0 && overdriven != 1))
            return std::nullopt;
        measure::SnRow row;
        row.bits = static_cast<int>(*bits);
        row.snDb = RealOfDouble(values[at + 1]);
        row.totalSnDb = RealOfDouble(values[at + 2]);
        row.theoryDb = RealOfDouble(values[at + 3]);
        row.lineDb = RealOfDouble(values[at + 4]);
        row.overdriven = overdriven == 1;
        m.table.push_back(row);
    }
    m.floorDb = RealOfDouble(values[at++]);
    const std::optional<std::size_t> bins = CountOf(values[at++], values.size());
    // The rest must be exactly both spectra: after 23 rows, 5001 bins need 10002 more values,
    // 10143 in all.
    if (!bins || values.size() - at != 2 * *bins)
        return std::nullopt;
    for (std::vector<Real>* levels : {&m.quantisedDb, &m.errorDb}) {
        levels->reserve(*bins);
        for (std::size_t k = 0; k < *bins; ++k)
            levels->push_back(RealOfDouble(values[at++]));
    }
    m.windowName = std::string(windowName);
    return m;
}

} // namespace kvantolab::web
