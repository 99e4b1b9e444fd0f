#pragma once

// What the station's module computes from: the main window's parameters and the station's own
// switches, as one text of `key=value` words separated by blanks, applied in the order given to
// the window's start values:
//   u0, us, f, phi, umax   an entry text, judged as the window's field judges it (f in kHz), or
//                          "#" and the 20 hex digits of the model's x87 value (sign and biased
//                          exponent, then the significand: "#4002a000000000000000" is 10; f in
//                          Hz), taken as it is
//   bits                   the resolution N, 1 ... 24
//   bipolar                1 or 0
//   dither                 none, rect or tri
//   boost                  the error's requested boost in dB: 0, 20 or 40
// e.g. "f=0.997 bits=20 dither=tri". Standard C++: the page's module may write the text.

#include "measure/station.h"
#include "model/signal_model.h"

#include <string>
#include <string_view>

namespace kvantolab::web {

struct StationParameters {
    TSignalModel model; // with its converter values derived and recomputed
    measure::StationSettings settings;
};

// The parameters of the text; false, with the reason in `error`, for a word that is refused.
bool ReadStationParameters(std::string_view text, StationParameters& parameters,
                           std::string& error);

// A real as "#" and its 20 hex digits.
std::string HexOfReal(Real value);
// The real of "#" and its 20 hex digits; false for another text.
bool RealOfHex(std::string_view text, Real& value);

// The words that give exactly the parameters of the model (its stored values):
// "u0=#... us=#... f=#... phi=#... umax=#... bits=N bipolar=0|1".
std::string StationModelText(const TSignalModel& model);

// The text that gives exactly the parameters of the model and the switches: the model's words,
// then "dither=... boost=...".
std::string StationParametersText(const TSignalModel& model,
                                  const measure::StationSettings& settings);

} // namespace kvantolab::web
