/*
 * Both glyph sources are built on the first call, whatever the scale, and every later call shares
 * them.
 */
#include "web/plots/plot_glyphs.h"

#include "web/atlas/glyph_atlas.h"

namespace kvantolab::web {

AtlasGlyphSource& PlotGlyphsOfScale(int scale) {
    static AtlasGlyphSource one(WindowFontAtlas());
    static AtlasGlyphSource two(WindowFontAtlas2x(), 2);
    return scale == 2 ? two : one;
}

} // namespace kvantolab::web
