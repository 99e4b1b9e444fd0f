#pragma once

#include "model/converter.h"
#include "model/signal_model.h"

#include <cstdint>

namespace kvantolab::measure::testing {

// The window's model with the given parameters and its converter values derived.
inline TSignalModel WindowModel(Real uo, Real us, Real freq, Real phi, Real umax, bool bipolar,
                                int bits) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Uo = uo;
    model.Us = us;
    model.Freq = freq;
    model.Phi = phi;
    model.Umax = umax;
    model.Bipolar = bipolar;
    ApplyBitCount(model, static_cast<std::uint8_t>(bits));
    return model;
}

// A sine at f filling the given share of the bipolar 12 V range with N bits, about 0 V (the
// range itself lies dU/2 above 0 V).
inline TSignalModel ShareOfRange(Real share, Real freq, int bits) {
    TSignalModel model = WindowModel(0, 0, freq, 0, 12, true, bits);
    model.Us = share * (model.Umax - model.Umin) / 2;
    return model;
}

// The same sine about the middle of the range.
inline TSignalModel CentredShareOfRange(Real share, Real freq, int bits) {
    TSignalModel model = ShareOfRange(share, freq, bits);
    model.Uo = (model.Umax + model.Umin) / 2;
    return model;
}

} // namespace kvantolab::measure::testing
