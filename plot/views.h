#pragma once

// The six views of the signal: one row each, in the order of their bits, which is the order in
// which a redraw draws them, with everything a view is besides its legend: its colour, how it is
// drawn, its name in the tool's options and tables. The legend panels of the window are keyed by
// the same bits (layout/legend_rows.h).

#include "model/signal_model.h"
#include "plot/canvas.h"

#include <array>
#include <cstdint>

namespace kvantolab {

// Display bits of the selection set, one per view.
enum SelectionBit : std::uint8_t {
    kShowCurve = 1,           // U(t)
    kShowStaircase = 2,       // U2(t)
    kShowSamples = 4,         // U1[n T_abt]
    kShowQuantised = 8,       // U3[n T_abt]
    kShowErrorStaircase = 16, // Uq(t) with the figures
    kShowSignalError = 32,    // U4(t)
};

// The rows of a curve array, one per plot column 60 ... 760.
using ColumnRows = std::array<int, kCurveCapacity>;

// What a view's drawing routine reads: the computed model, the zero row and the rows of the
// continuous signal (mapped once per redraw when a view reads them).
struct ViewInput {
    const TSignalModel& model;
    int zeroY;
    const ColumnRows& curveRows;
};

using DrawView = void (*)(Canvas& canvas, const ViewInput& input, Rgb colour);

struct View {
    std::uint8_t bit;
    Rgb colour;      // of the trace, and of the legend panel around the view's check box
    bool underlay;   // the thin silver copy of the continuous signal is drawn first
    bool readsCurve; // reads ViewInput::curveRows
    DrawView draw;
    const char* name;    // as kvantolab-export's options and the tables spell it
    const char* meaning; // what the view shows, for the tool's help
};

void DrawContinuousSignal(Canvas& canvas, const ViewInput& input, Rgb colour);
void DrawValueDiscreteStaircase(Canvas& canvas, const ViewInput& input, Rgb colour);
void DrawTimeDiscreteSamples(Canvas& canvas, const ViewInput& input, Rgb colour);
void DrawQuantisedSamples(Canvas& canvas, const ViewInput& input, Rgb colour);
void DrawErrorStaircase(Canvas& canvas, const ViewInput& input, Rgb colour);
void DrawSignalError(Canvas& canvas, const ViewInput& input, Rgb colour);

inline constexpr std::array<View, 6> kViews{{
    {.bit = kShowCurve,
     .colour = kLime,
     .underlay = false,
     .readsCurve = true,
     .draw = DrawContinuousSignal,
     .name = "U",
     .meaning = "U(t), wertkontinuierlich und zeitkontinuierlich"},
    {.bit = kShowStaircase,
     .colour = kBlue,
     .underlay = true,
     .readsCurve = true,
     .draw = DrawValueDiscreteStaircase,
     .name = "U2",
     .meaning = "U2(t), wertdiskret und zeitkontinuierlich"},
    {.bit = kShowSamples,
     .colour = kRed,
     .underlay = true,
     .readsCurve = true,
     .draw = DrawTimeDiscreteSamples,
     .name = "U1",
     .meaning = "U1, wertkontinuierlich und zeitdiskret"},
    {.bit = kShowQuantised,
     .colour = kGreen,
     .underlay = true,
     .readsCurve = true,
     .draw = DrawQuantisedSamples,
     .name = "U3",
     .meaning = "U3, wertdiskret und zeitdiskret"},
    {.bit = kShowErrorStaircase,
     .colour = kFuchsia,
     .underlay = false,
     .readsCurve = false,
     .draw = DrawErrorStaircase,
     .name = "Uq",
     .meaning = "Uq(t), Fehler durch Quantisierung, mit den Kennzahlen"},
    {.bit = kShowSignalError,
     .colour = kMaroon,
     .underlay = false,
     .readsCurve = false,
     .draw = DrawSignalError,
     .name = "U4",
     .meaning = "U4(t) = U(t) - U2(t), Signal-Fehler"},
}};

constexpr std::uint8_t AllViewBits() {
    unsigned bits = 0;
    for (const View& view : kViews)
        bits |= view.bit;
    return static_cast<std::uint8_t>(bits);
}
// Every view selected.
inline constexpr std::uint8_t kAllViews = AllViewBits();

// Each view owns one bit of its own, and the rows run in the order of their bits.
constexpr bool ViewBitsAscend() {
    unsigned previous = 0;
    for (const View& view : kViews) {
        if (view.bit == 0 || (view.bit & (view.bit - 1)) != 0 || view.bit <= previous)
            return false;
        previous = view.bit;
    }
    return true;
}
static_assert(ViewBitsAscend());

// The view of a bit; nullptr for a bit without a view.
constexpr const View* ViewOfBit(std::uint8_t bit) {
    for (const View& view : kViews)
        if (view.bit == bit)
            return &view;
    return nullptr;
}

} // namespace kvantolab
