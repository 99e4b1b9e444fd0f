#pragma once

#include "plot/diagram.h"

#include <string>

namespace kvantolab {

// The picture as an SVG document in the diagram's own pixel coordinates, texts in the window's
// font family. Needs a QGuiApplication (for the font).
std::string MakeSvgPicture(const TSignalModel& model, const DiagramOptions& options);

} // namespace kvantolab
