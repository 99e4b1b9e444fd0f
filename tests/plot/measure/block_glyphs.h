#pragma once

// Texts as black blocks: every character a 5 x 9 block in a 6-pixel advance, from row 2 of its
// cell. Enough to see where a text lies, without a font.

#include "plot/glyph_source.h"

#include <string>
#include <string_view>

namespace kvantolab::test {

class BlockGlyphs final : public GlyphSource {
public:
    const TextInk& Text(std::string_view text) override {
        int characters = 0;
        for (const char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                ++characters;
        ink_.left = 0;
        ink_.top = 2;
        ink_.width = characters * 6;
        ink_.height = 9;
        ink_.advance = characters * 6;
        ink_.coverage.assign(static_cast<std::size_t>(ink_.width * ink_.height), 0);
        for (int y = 0; y < ink_.height; ++y)
            for (int x = 0; x < ink_.width; ++x)
                if (x % 6 != 5)
                    ink_.coverage[static_cast<std::size_t>(y * ink_.width + x)] = 255;
        return ink_;
    }
    const TextInk& Caption(std::string_view text, int width, int height) override {
        Text(text);
        ink_.left = (width - ink_.width) / 2;
        ink_.top = (height - ink_.height) / 2;
        return ink_;
    }

private:
    TextInk ink_;
};

} // namespace kvantolab::test
