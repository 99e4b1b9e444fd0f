#pragma once

// The texts of the Messplatz's plots in the page: the glyphs of the window font as QPainter
// draws them at scale 1 and at scale 2, from the glyph atlas.

#include "web/atlas/atlas_glyph_source.h"

namespace kvantolab::web {

// `scale` 2 for the atlas of twice the pixels, else the one of scale 1.
AtlasGlyphSource& PlotGlyphsOfScale(int scale);

} // namespace kvantolab::web
