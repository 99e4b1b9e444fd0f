#pragma once

#include "signal_model.h"

#include <string>

namespace kvantolab {

// The notice shown when a resolution of 7 bits or more is chosen: why the grid of the possible
// values is not drawn, with the step height in mV. Line breaks are carriage returns.
std::string ResolutionNoticeText(const TSignalModel& model);

} // namespace kvantolab
