#pragma once

#include "plot/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvantolab::web {

// A canvas that keeps every call as a line of text: the picture as the core describes it,
// without pixels. Two builds that paint the same picture write the same lines.
class RecordingCanvas final : public Canvas {
public:
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) override;
    void SetPenColor(Rgb color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushColor(Rgb color) override;
    void SetBrushStyle(BrushStyle style) override;

    // FNV-1a over every call, in order.
    std::uint64_t Hash() const { return hash_; }
    std::size_t CallCount() const { return calls_; }
    // The texts painted, each as "x y text".
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    void Record(const std::string& call);

    std::uint64_t hash_ = 14695981039346656037ULL;
    std::size_t calls_ = 0;
    std::vector<std::string> texts_;
};

} // namespace kvantolab::web
