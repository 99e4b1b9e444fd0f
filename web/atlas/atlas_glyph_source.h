#pragma once

#include "glyph_atlas.h"

#include "plot/glyph_source.h"

#include <string>
#include <vector>

namespace kvantolab::web {

// Texts put together from an atlas: a word the atlas keeps whole is its ink; any other text is
// its characters' inks, each at the sum of the advances before it (in 1/64 pixels), laid over
// one another as the painter lays a glyph over the ink before it. A panel's caption is the
// atlas's ink of that caption in a box of that size, or nothing where the atlas has none.
//
// With an atlas of scale 2 (WindowFontAtlas2x) and `scale` 2 a character's pen stands at twice
// its place, in device pixels; the ink's box is in device pixels from the device pixel of the
// text's place, its advance in the window's pixels (as QtGlyphSource at that scale).
class AtlasGlyphSource final : public GlyphSource {
public:
    explicit AtlasGlyphSource(const std::vector<AtlasGlyph>& atlas, int scale = 1);

    const TextInk& Text(std::string_view text) override;
    const TextInk& Caption(std::string_view text, int width, int height) override;

    // A glyph of the text and where its pen stands, in 1/64 pixels.
    struct Placement {
        const AtlasGlyph* glyph;
        int pen64;
    };
    // The glyphs of a text and their pen positions; characters without a glyph are left out.
    std::vector<Placement> Place(std::string_view text) const;

private:
    const AtlasGlyph* Find(std::string_view text) const;

    const std::vector<AtlasGlyph>& atlas_;
    int scale_;
    std::string lastText_;
    TextInk last_;
    TextInk caption_;
    TextInk empty_;
};

} // namespace kvantolab::web
