/*
 * Gathers the strings that painting code sends to a canvas into a set owned by the caller, so
 * painting several results through one recorder leaves each text once.
 */
#pragma once

#include "plot/canvas.h"

#include <set>
#include <string>
#include <string_view>

namespace kvantolab::tools {

// A canvas that keeps the texts painted on it and paints nothing.
class TextRecorder final : public Canvas {
public:
    explicit TextRecorder(std::set<std::string>& texts) : texts_(texts) {}

    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    // The view is copied into a string of the set, so the painter's buffer may go away after the
    // call.
    void TextOut(int, int, std::string_view text) override { texts_.emplace(text); }
    void Panel(int, int, int, int, Rgb, std::string_view caption) override {
        texts_.emplace(caption);
    }
    void SetPenColor(Rgb) override {}
    void SetPenWidth(int) override {}
    void SetPenStyle(PenStyle) override {}
    void SetBrushColor(Rgb) override {}
    void SetBrushStyle(BrushStyle) override {}

private:
    // Held by reference: the set must outlive the recorder.
    std::set<std::string>& texts_;
};

} // namespace kvantolab::tools
