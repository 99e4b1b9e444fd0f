/*
 * Compares two inputs field by field to tell whether they lead to the same measurement.
 */
#include "ui/messplatz/station_input.h"

namespace kvantolab {

bool SameSignalAndConverter(const TSignalModel& a, const TSignalModel& b) {
    // Comparing bits is stricter than ==: 0.0 and -0.0 count as different, while a NaN matches its
    // own exact copy.
    return SameBits(a.Uo, b.Uo) && SameBits(a.Us, b.Us) && SameBits(a.Umax, b.Umax) &&
           SameBits(a.Umin, b.Umin) && SameBits(a.Freq, b.Freq) && SameBits(a.Tabt, b.Tabt) &&
           SameBits(a.Phi, b.Phi) && SameBits(a.dU, b.dU) && SameBits(a.dUq, b.dUq) &&
           a.Nbit == b.Nbit && a.Nmax == b.Nmax && a.Bipolar == b.Bipolar;
}

bool SameStationInput(const StationInput& a, const StationInput& b) {
    return SameSignalAndConverter(a.model, b.model) && a.settings.dither == b.settings.dither &&
           SameBits(a.settings.errorBoostDb, b.settings.errorBoostDb);
}

} // namespace kvantolab
