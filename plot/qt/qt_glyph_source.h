#pragma once

#include "plot/glyph_source.h"

#include <QFont>

#include <string>
#include <vector>

namespace kvantolab {

// The inks of texts in a font, rendered by QPainter exactly where QtCanvas and the window's
// panels draw them, so that a PixelCanvas shows the same pixels. Keeps the inks it has made,
// a few dozen at a time. Needs a QGuiApplication.
//
// At a `scale` above 1 the inks are those of a painter on an image of that device pixel ratio
// (an exported picture at --scale 2): the texts at the same places, in `scale` times the pixels.
// The ink's box is then in device pixels from the device pixel of the text's place; the advance
// stays in the canvas's pixels.
class QtGlyphSource final : public GlyphSource {
public:
    explicit QtGlyphSource(const QFont& font, int scale = 1);

    const TextInk& Text(std::string_view text) override;
    const TextInk& Caption(std::string_view text, int width, int height) override;

private:
    struct Entry {
        std::string text;
        int width;  // of a caption's box; -1 for a text
        int height; // of a caption's box
        TextInk ink;
    };
    const TextInk& Remember(Entry entry);

    QFont font_;
    int scale_;
    int textRowOffset_;
    std::vector<Entry> entries_;
};

} // namespace kvantolab
