#pragma once

// The station's answer for the worker as one JSON text: the table's values (doubles, written so
// that they read back exactly) and the texts the Messplatz shows, the figures, A_FS, the floor,
// the spectral window and the clips' gain and boost. The levels and the clips are handed out as
// arrays (station_api.cpp).

#include "measure/station.h"

#include <string>

namespace kvantolab::web {

std::string MeasurementJson(const measure::Measurement& measurement);

// `text` as a JSON string, quotes included.
std::string JsonText(const std::string& text);

} // namespace kvantolab::web
