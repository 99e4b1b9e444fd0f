#pragma once

#include "plot/canvas.h"
#include "tests/plot/rgb_print.h"

#include <string>
#include <vector>

namespace kvantolab::test {

// A canvas that paints nothing and writes down every call, with the pen and brush that were set
// when a painting call was made. Keeps its state in a CanvasState like the window's canvas.
class RecordingCanvas final : public Canvas {
public:
    enum class Op { MoveTo, LineTo, Rectangle, Ellipse, TextOut, Panel };
    struct Call {
        Op op;
        int x1, y1, x2,
            y2;            // MoveTo/LineTo/TextOut use x1, y1; LineTo also gets its start in x2, y2
        std::string text;  // of TextOut and Panel
        Rgb fill{};        // of Panel
        CanvasState state; // at the time of the call, before it moves the position
    };

    explicit RecordingCanvas(CanvasState& state) : state_(state) {}

    void MoveTo(int x, int y) override {
        Record(Op::MoveTo, x, y, 0, 0);
        state_.position = {x, y};
    }
    void LineTo(int x, int y) override {
        Record(Op::LineTo, x, y, state_.position.x, state_.position.y);
        state_.position = {x, y};
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Record(Op::Rectangle, x1, y1, x2, y2);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { Record(Op::Ellipse, x1, y1, x2, y2); }
    void TextOut(int x, int y, std::string_view text) override {
        Record(Op::TextOut, x, y, 0, 0);
        calls.back().text = std::string(text);
    }
    // A panel as the rectangle it covers.
    void Panel(int x, int y, int width, int height, Rgb fill, std::string_view caption) override {
        Record(Op::Panel, x, y, x + width, y + height);
        calls.back().text = std::string(caption);
        calls.back().fill = fill;
    }
    void SetPenColor(Rgb color) override { state_.penColor = color; }
    void SetPenWidth(int width) override { state_.penWidth = width; }
    void SetPenStyle(PenStyle style) override { state_.penStyle = style; }
    void SetBrushColor(Rgb color) override { state_.brushColor = color; }
    void SetBrushStyle(BrushStyle style) override { state_.brushStyle = style; }

    std::vector<Call> calls;

private:
    void Record(Op op, int x1, int y1, int x2, int y2) {
        calls.push_back({op, x1, y1, x2, y2, {}, {}, state_});
    }

    CanvasState& state_;
};

} // namespace kvantolab::test
