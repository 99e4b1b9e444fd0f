#pragma once

// What the window's controls show after a redraw, control by control, computed once for both
// front ends from the model and the states of the controls a redraw reads. A front end applies
// the shown controls as they come and shows the resolution notice when one is due; it decides
// nothing of what they show. The items and ticks of the selection controls come apart: a front
// end whose selection controls hold the selections (the desktop's widgets) has them already; one
// that keeps them elsewhere (the page, in the module) sets them as well.

#include "layout/window_texts.h"
#include "model/signal_model.h"
#include "plot/canvas.h"
#include "plot/colours.h"
#include "plot/diagram.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvantolab {

// What brought the redraw about.
enum class RedrawCause {
    Change,           // an entry, a view or grid box, the time range
    ConverterChange,  // the polarity: the converter texts are shown anew, U max's too
    ResolutionChoice, // a choice in a resolution list: as a converter change, and the notice
};

// The states of the controls that a redraw reads besides the model.
struct RedrawInputs {
    GridSwitches grids{}; // the ticks of CB_udisk and CB_tabt
    RedrawCause cause = RedrawCause::Change;
    bool overdriveMarked = false; // the overdrive panel has been marked before
    bool umaxTyped = false;       // U max holds typed text that is not judged yet
};

// The colour a panel shows; none for its own colour, the colour of its layout row.
using ShownColour = std::optional<Rgb>;

// One control as a redraw leaves it: only what the redraw sets, the rest stays as it is.
struct ShownControl {
    const char* name = "";
    std::optional<std::string> text{}; // a label's text, a panel's caption, a field's text
    std::optional<bool> visible{};
    std::optional<Point> place{};        // top-left corner in the parent
    std::optional<int> selected{};       // the selected item of a list or the radio group
    std::optional<bool> checked{};       // the tick of a check box
    std::optional<ShownColour> colour{}; // a panel's colour
};

// The box that tells why the level grid is not drawn.
struct ResolutionNotice {
    MessageKind kind = MessageKind::Information;
    const char* title = MessageTitle(MessageKind::Information);
    std::string text; // line breaks as carriage returns
    // The window opens the box once the first `shownBefore` controls are set (the lists and the
    // converter texts) and sets the rest after it.
    std::size_t shownBefore = 0;
    // What changes only once the box is closed: the level-grid controls go.
    std::vector<ShownControl> then;
};

struct WindowState {
    // What a redraw sets, in order: after a resolution choice the other resolution list
    // follows; then the converter texts, the resolution caption, the overdrive and time
    // panels, the figure labels and the level-grid controls.
    std::vector<ShownControl> controls;
    // The selected item or the tick of every selection control, as the model and the grid
    // switches hold them: the lists, the radio group, the check boxes.
    std::vector<ShownControl> selections;
    std::string description; // the diagram's, for a screen reader
    std::optional<ResolutionNotice> notice;
    // The overdrive panel keeps the marking's colour from now on (the next redraw's input).
    bool overdriveMarked = false;
};

// Everything the controls show after a redraw of a recomputed model (model/recompute.h).
WindowState WindowStateAfterRedraw(const TSignalModel& model, const RedrawInputs& inputs);

// The shown control of that name in `controls`, or nullptr.
const ShownControl* FindShown(const std::vector<ShownControl>& controls, std::string_view name);

} // namespace kvantolab
