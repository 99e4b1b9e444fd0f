/*
 * Composes the ink of a text from glyph inks rendered beforehand. Place turns the text into glyphs
 * with pen positions in 1/64 pixels; Text picks for each the ink made for its fraction of a pixel,
 * finds the box around them all and blends them into it in text order. Text and Caption return
 * references to members, so a result holds only until a later call of the same method replaces it.
 */
#include "atlas_glyph_source.h"

#include <algorithm>

namespace kvantolab::web {

namespace {

// Coverage a laid over coverage b, as the painter blends a black glyph into the ink before it.
std::uint8_t Over(int a, int b) {
    // The sum is 255 times the blended value; the shifts then divide by 255 with rounding. For a =
    // b = 128, t is 48896 and (48896 + 191 + 128) >> 8 gives 192.
    int t = 255 * a + b * (255 - a);
    t = (t + (t >> 8) + 0x80) >> 8;
    return static_cast<std::uint8_t>(t);
}

const GlyphInk* InkAt(const AtlasGlyph& glyph, int fraction64) {
    for (const GlyphInk& ink : glyph.inks)
        if (ink.fraction64 == fraction64)
            return &ink;
    return nullptr;
}

} // namespace

// The atlas is kept by reference, so it must outlive this object.
AtlasGlyphSource::AtlasGlyphSource(const std::vector<AtlasGlyph>& atlas, int scale)
    : atlas_(atlas), scale_(scale) {}

// Entries with a caption width are passed over: their ink is placed from a panel's corner, not
// from a pen.
const AtlasGlyph* AtlasGlyphSource::Find(std::string_view text) const {
    for (const AtlasGlyph& glyph : atlas_)
        if (glyph.captionWidth == 0 && glyph.text == text)
            return &glyph;
    return nullptr;
}

std::vector<AtlasGlyphSource::Placement> AtlasGlyphSource::Place(std::string_view text) const {
    std::vector<Placement> placed;
    if (const AtlasGlyph* whole = Find(text)) {
        placed.push_back({whole, 0});
        return placed;
    }
    int pen64 = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const AtlasGlyph* glyph = Find(text.substr(i, 1));
        if (glyph == nullptr)
            continue;
        placed.push_back({glyph, pen64});
        // A kerned pair replaces the advance rather than adding to it. The text is walked byte by
        // byte, and a byte without a glyph moves the pen by nothing.
        int advance64 = glyph->advance64;
        if (i + 1 < text.size())
            for (const AtlasGlyph::PairAdvance& pair : glyph->pairs)
                if (pair.next == text[i + 1])
                    advance64 = pair.advance64;
        pen64 += advance64;
    }
    return placed;
}

const TextInk& AtlasGlyphSource::Text(std::string_view text) {
    if (!lastText_.empty() && text == lastText_)
        return last_;
    const std::vector<Placement> placed = Place(text);
    struct Piece {
        const GlyphInk* ink;
        int x; // the ink's left column
    };
    std::vector<Piece> pieces;
    TextInk ink;
    int pen64 = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placement& p = placed[i];
        // Set before the skip below, so that a glyph without ink, such as a blank, still counts
        // towards the advance.
        pen64 = i + 1 < placed.size() ? placed[i + 1].pen64 : p.pen64 + p.glyph->advance64;
        // The scaled pen splits into whole pixels and a fraction: at scale 2, pen64 450 becomes
        // 900, that is column 14 (900 >> 6) and the ink made for fraction 4 (900 & 63).
        const int devicePen64 = scale_ * p.pen64;
        const GlyphInk* glyphInk = InkAt(*p.glyph, devicePen64 & 63);
        if (glyphInk == nullptr || glyphInk->width == 0)
            continue;
        const int x = (devicePen64 >> 6) + glyphInk->left;
        if (pieces.empty()) {
            left = x, top = glyphInk->top;
            right = x + glyphInk->width, bottom = glyphInk->top + glyphInk->height;
        } else {
            left = std::min(left, x), top = std::min(top, glyphInk->top);
            right = std::max(right, x + glyphInk->width);
            bottom = std::max(bottom, glyphInk->top + glyphInk->height);
        }
        pieces.push_back({glyphInk, x});
    }
    // Rounded to the nearest pixel from the unscaled pen: 450 gives 482 >> 6 = 7.
    ink.advance = (pen64 + 32) >> 6;
    if (!pieces.empty()) {
        ink.left = left;
        ink.top = top;
        ink.width = right - left;
        ink.height = bottom - top;
        ink.coverage.assign(static_cast<std::size_t>(ink.width) * ink.height, 0);
        for (const Piece& piece : pieces) {
            const GlyphInk& g = *piece.ink;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    // Both offsets are taken from the common box's corner, so they stay
                    // non-negative even where an ink begins left of the pen.
                    std::uint8_t& b = ink.coverage[static_cast<std::size_t>(
                        (g.top + y - top) * ink.width + piece.x + x - left)];
                    b = Over(g.coverage[static_cast<std::size_t>(y) * g.width + x], b);
                }
        }
    }
    lastText_ = std::string(text);
    last_ = std::move(ink);
    return last_;
}

const TextInk& AtlasGlyphSource::Caption(std::string_view text, int width, int height) {
    for (const AtlasGlyph& glyph : atlas_)
        if (glyph.captionWidth == width && glyph.captionHeight == height && glyph.text == text &&
            !glyph.inks.empty()) {
            const GlyphInk& ink = glyph.inks.front();
            caption_ = {ink.left, ink.top, ink.width, ink.height, ink.coverage, 0};
            return caption_;
        }
    return empty_;
}

} // namespace kvantolab::web
