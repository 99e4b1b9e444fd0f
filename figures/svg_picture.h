#pragma once

#include "plot/diagram.h"

#include <string>

namespace kvantolab {

// How the texts of an SVG picture are written: as the outlines of the window font's glyphs, so
// that every viewer shows them where the window shows them whatever fonts it has, or as
// editable <text> elements in the window's font family followed by fallbacks, each asking for
// the width the window gives it (textLength: browsers keep it, rsvg-convert 2.54 does not).
enum class SvgTexts { Outlines, Editable };

// The picture as an SVG document in the diagram's own pixel coordinates. Needs a
// QGuiApplication (for the font).
std::string MakeSvgPicture(const TSignalModel& model, const DiagramOptions& options,
                           SvgTexts texts = SvgTexts::Outlines);

} // namespace kvantolab
