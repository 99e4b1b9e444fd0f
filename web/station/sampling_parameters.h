#pragma once

// What the station's module computes the tab "Abtastung" from: the main window's model and the
// tab's own settings, as one text of `key=value` words separated by blanks: the station's model
// words (station_parameters.h: u0, us, f, phi, umax, bits, bipolar), then
//   tmax      the window's time range t max in s, "#" and the 20 hex digits of its x87 value
//             (the code words are the samples of that range)
//   abtf      the tab's f in Hz, "#" and the 20 hex digits; without it the window's f
//   fabt      the item of the list "f_abt =", 0 ... 12
//   abttmax   the item of the tab's list "t max =", 0 ... 10
//   filter    1 or 0: the anti-aliasing filter
//   quant     1 or 0: the samples quantised with the window's N bits
// e.g. "u0=#... bits=4 bipolar=1 tmax=#... fabt=5 abttmax=1 filter=0 quant=0". Standard C++.

#include "measure/sampling.h"
#include "model/signal_model.h"

#include <string>
#include <string_view>

namespace kvantolab::web {

struct SamplingParameters {
    TSignalModel model; // recomputed with the window's t max
    measure::SamplingSettings settings;
};

// The parameters of the text; false, with the reason in `error`, for a word that is refused.
bool ReadSamplingParameters(std::string_view text, SamplingParameters& parameters,
                            std::string& error);

// The words of the window's model the tab computes from: the station's model words and tmax.
std::string SamplingModelText(const TSignalModel& model);

} // namespace kvantolab::web
