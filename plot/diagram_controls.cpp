/*
 * Turns a signal model and the selection bits into finished captions and flags, and paints nothing
 * itself.
 */
#include "model/number_text.h"
#include "plot/diagram.h"
#include "plot/views.h"

namespace kvantolab {

DiagramControls DiagramControlsFor(const TSignalModel& model, std::uint8_t selection) {
    DiagramControls controls;
    controls.overdriveMarked = model.Overdriven;
    controls.tminCaption = "t min = 0.000 ms";
    // Tmax is in seconds, so the factor 1000 gives milliseconds: 0.004 becomes 4.
    controls.tmaxCaption = "t max = " + FormatNumber(model.Tmax * 1000, kPattern6_3) + " ms";
    controls.figuresShown = (selection & kShowErrorStaircase) != 0;
    // With the bit clear, the three captions below keep their default values.
    if (controls.figuresShown) {
        controls.uqeffCaption = "Uq eff = " + FormatNumber(model.UqEff, kPattern8_5e) + " V";
        controls.sn3Caption = "S / N  -> " + FormatNumber(model.SnDb, kPattern8_3) + " dB";
        controls.ueffCaption = "U eff = " + FormatNumber(model.Ueff, kPattern8_4) + " V";
    }
    return controls;
}

} // namespace kvantolab
