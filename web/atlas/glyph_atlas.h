#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvantolab::web {

// The ink of a glyph drawn with its pen position `fraction64` / 64 pixels right of a pixel
// boundary, from that boundary at the top of the 13-row text cell. In an atlas of a picture's
// scale 2 these are device pixels: half the window's pixels.
struct GlyphInk {
    int fraction64 = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width x height, row by row
};

// One character of the window font (or one word kept whole): its advance in 1/64 pixels and its
// inks at the pen positions the diagram's texts put it at (the window font is hinted vertically
// only, so glyphs sit at fractions of a pixel). A panel's caption is kept whole with the box it
// is centred in: its one ink is placed from the box's top-left corner.
struct AtlasGlyph {
    std::string text;
    int advance64 = 0;
    std::vector<GlyphInk> inks;
    // Kerning: the advance where the next character is `next`, when it is not advance64.
    struct PairAdvance {
        char next;
        int advance64;
    };
    std::vector<PairAdvance> pairs;
    // For a panel's caption: the size of the panel (0 for every other text).
    int captionWidth = 0;
    int captionHeight = 0;
};

// The glyphs that the diagram's texts are made of: made at build time from the window font
// (tools/make_atlas.cpp), compiled into the browser edition. The advances are in the
// window's pixels in both; the inks of WindowFontAtlas2x are those of a picture at scale 2,
// where QPainter draws the same texts at the same places in twice the pixels.
const std::vector<AtlasGlyph>& WindowFontAtlas();
const std::vector<AtlasGlyph>& WindowFontAtlas2x();

} // namespace kvantolab::web
