#pragma once

#include <QFont>
#include <QRawFont>

#include <string>
#include <string_view>
#include <vector>

namespace kvantolab {

// The id of an outline's definition in the document, and a reference to it.
inline std::string SvgGlyphId(std::size_t outline) {
    std::string id = "g";
    id += std::to_string(outline);
    return id;
}
inline std::string SvgGlyphReference(std::size_t outline) {
    std::string reference = "#";
    reference += SvgGlyphId(outline);
    return reference;
}

// A glyph placed on a line of text: the outline it draws and the origin of its outline, from
// the left end of the line's baseline.
struct PlacedGlyph {
    std::size_t outline = 0;
    double x = 0;
    double y = 0;
};

// A text laid out on one line, as QPainter lays it out when it draws the text.
struct GlyphLine {
    std::vector<PlacedGlyph> glyphs; // blanks draw nothing and are left out
    double advance = 0;              // the width of the line
    double ascent = 0;               // from the line's top to its baseline
    double height = 0;
};

// The glyphs of a font as SVG outlines: texts are laid out as the window lays them out in that
// font (glyphs missing from it come from the fallback QPainter would take), and each glyph's
// outline is kept once, as path data in pixels with the glyph's origin at (0, 0).
class SvgGlyphOutlines {
public:
    explicit SvgGlyphOutlines(const QFont& font);

    const QFont& Font() const { return font_; }
    // The font's ascent in whole pixels, as QFontMetrics gives it.
    int MetricsAscent() const { return metricsAscent_; }
    GlyphLine Layout(std::string_view text);
    // The width of the text's line, as Layout gives it, without keeping its outlines.
    double Advance(std::string_view text) const;
    const std::vector<std::string>& Outlines() const { return outlines_; }

private:
    static constexpr std::size_t kBlank = static_cast<std::size_t>(-1);
    // The glyph's outline, kept on first use; kBlank for a glyph that draws nothing.
    std::size_t Outline(const QRawFont& font, quint32 glyph);

    struct KnownGlyph {
        QRawFont font;
        quint32 glyph;
        std::size_t outline;
    };
    QFont font_;
    int metricsAscent_;
    std::vector<KnownGlyph> known_;
    std::vector<std::string> outlines_;
};

} // namespace kvantolab
