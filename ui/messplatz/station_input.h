#pragma once

#include "measure/station.h"
#include "model/signal_model.h"

namespace kvantolab {

// What one computation of the measurement station starts from: the main window's model (its
// parameters with the converter values derived) and the station's own switches.
struct StationInput {
    TSignalModel model;
    measure::StationSettings settings;
};

// True when the two models hold the same signal and converter parameters, bit for bit: Uo, Us,
// U max, f, T_abt, phi, N and the polarity with the converter values derived from them.
bool SameSignalAndConverter(const TSignalModel& a, const TSignalModel& b);

// True when the two inputs give the same measurement: the same signal and converter parameters
// (bit for bit) and the same switches. The shown time range, the views and the results of the
// main window's last computation play no part.
bool SameStationInput(const StationInput& a, const StationInput& b);

} // namespace kvantolab
