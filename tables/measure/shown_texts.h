#pragma once

// What the Messplatz shows of a measurement as text, for every front end: the table "S/N über N"
// cell by cell, the error's boost actually applied and the spectral window.

#include "measure/station.h"

#include <string>
#include <vector>

namespace kvantolab {

// The column titles, then one row of cell texts per N (decibels with two decimals, volts with
// four significant digits, of the nearest double; whole numbers and ja / nein as they are), and
// whether the row's N is one the main window's list offers (shown bold).
struct SnTableShownTexts {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> offered;
};

SnTableShownTexts MakeSnTableShownTexts(const measure::Measurement& measurement);

// "angewandt: +20.0 dB": the boost with one decimal.
std::string AppliedBoostText(Real appliedDb);

// "Fensterfunktion: Kaiser-Fenster (β = 20)".
std::string WindowFunctionText(const measure::Measurement& measurement);

} // namespace kvantolab
