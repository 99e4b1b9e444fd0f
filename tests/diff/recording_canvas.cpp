/*
 * Turns each drawing call into a short line of text and folds it into a running hash, so two
 * pictures can be compared without pixels. Only painted texts and panels are also kept as lines;
 * the other calls survive just in the hash and the count. Every override goes through Record, and
 * order matters.
 */
#include "recording_canvas.h"

namespace kvantolab::web {

namespace {

// The call's name followed by its numbers, each after a blank.
std::string Call(const char* name, std::initializer_list<long long> values) {
    std::string text = name;
    for (long long v : values) {
        text += ' ';
        text += std::to_string(v);
    }
    return text;
}

// Red ends up highest: 255, 128, 0 gives 16744448.
long long ColourCode(Rgb colour) {
    return (static_cast<long long>(colour.r) << 16) | (static_cast<long long>(colour.g) << 8) |
           colour.b;
}

} // namespace

void RecordingCanvas::Record(const std::string& call) {
    for (const char c : call) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ULL;
    }
    // The line end is hashed too, so the border between two calls counts.
    hash_ ^= '\n';
    hash_ *= 1099511628211ULL;
    ++calls_;
}

void RecordingCanvas::MoveTo(int x, int y) {
    Record(Call("M", {x, y}));
}
void RecordingCanvas::LineTo(int x, int y) {
    Record(Call("L", {x, y}));
}
void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record(Call("R", {x1, y1, x2, y2}));
}
void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record(Call("E", {x1, y1, x2, y2}));
}
void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    // With an empty name Call begins with a blank, which substr(1) drops.
    const std::string line = Call("", {x, y}).substr(1) + " " + std::string(text);
    texts_.push_back(line);
    Record("T " + line);
}
void RecordingCanvas::Panel(int x, int y, int width, int height, Rgb fill,
                            std::string_view caption) {
    const std::string line =
        Call("", {x, y, width, height, ColourCode(fill)}).substr(1) + " " + std::string(caption);
    texts_.push_back("panel " + line);
    Record("P " + line);
}
void RecordingCanvas::SetPenColor(Rgb color) {
    Record(Call("pc", {ColourCode(color)}));
}
void RecordingCanvas::SetPenWidth(int width) {
    Record(Call("pw", {width}));
}
void RecordingCanvas::SetPenStyle(PenStyle style) {
    Record(Call("ps", {static_cast<long long>(style)}));
}
void RecordingCanvas::SetBrushColor(Rgb color) {
    Record(Call("bc", {ColourCode(color)}));
}
void RecordingCanvas::SetBrushStyle(BrushStyle style) {
    Record(Call("bs", {static_cast<long long>(style)}));
}

} // namespace kvantolab::web
