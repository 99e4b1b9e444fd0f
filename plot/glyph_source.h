#pragma once

// Where the pixel canvas gets its texts from. A text is painted in the window-text colour
// (black) by its ink: how much of each pixel the text covers, from 0 (nothing) to 255 (all).
// The Qt layer renders the ink from the window font; a front end without Qt may put it
// together from an atlas of glyphs made at build time.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kvantolab {

struct TextInk {
    // The box of the ink, from the point the text is placed at.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width x height, row by row
    // From the text's start to where the next text would begin.
    int advance = 0;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // The ink of `text` with the top-left corner of its 13-row cell at (0, 0).
    virtual const TextInk& Text(std::string_view text) = 0;
    // The ink of a one-line caption centred in a box of `width` x `height` at (0, 0), as a
    // panel shows its caption.
    virtual const TextInk& Caption(std::string_view text, int width, int height) = 0;
};

} // namespace kvantolab
