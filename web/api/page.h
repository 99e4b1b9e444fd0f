#pragma once

// The page's window in the module: the model, the states of the controls that a redraw reads,
// and the diagram's pixels. Each user action is one call that answers with the outcomes of the
// typed texts, the window state after the redraw (layout/window_state.h) and the pixels; a
// refused entry recomputes and repaints nothing.

#include "layout/window_state.h"
#include "model/entry_check.h"
#include "model/signal_model.h"
#include "plot/canvas.h"
#include "plot/diagram.h"
#include "web/api/settings_reader.h"
#include "web/atlas/atlas_glyph_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvantolab::web {

// One typed text, judged as the window judges it when the focus leaves its field.
struct FieldOutcome {
    const char* field; // the entry field's control name
    EntryOutcome outcome;
    std::string text; // what the field shows afterwards (layout/judged_field_text.h)
};

struct Answer {
    std::vector<FieldOutcome> outcomes{};
    std::optional<WindowState> state{};   // none: nothing recomputed or repainted
    const std::uint8_t* pixels = nullptr; // the diagram's RGBA pixels after a redraw
    // After a redraw: the model's words of the station's parameter text
    // (web/station/station_parameters.h), its exact values for the Messplatz's worker.
    std::optional<std::string> station{};
};

class Page {
public:
    Page();

    // The window as it is: redrawn, no notice.
    Answer Start();
    // A typed text in the entry field named `field`.
    Answer Enter(std::string_view field, std::string_view text);
    // A list's item, a check box's tick (0 or 1), the radio group's item (0 bipolar, 1 unipolar).
    // A choice in either resolution list brings the notice from 7 bits on.
    Answer Select(std::string_view control, int value);
    // Settings as a whole: the typed texts judged one after the other, then the selections; no
    // notice.
    Answer Apply(const PageSettings& settings);

    const TSignalModel& Model() const { return model_; }
    DiagramOptions Options() const { return {model_.Selection, grids_, false}; }

private:
    // Judges the text of an entry field; none for a name that is no entry field.
    std::optional<FieldOutcome> Judge(std::string_view field, std::string_view text);
    Answer Redraw(RedrawCause cause, std::vector<FieldOutcome> outcomes);
    void Paint();

    TSignalModel model_;
    GridSwitches grids_{true, true}; // as the window starts: both grid boxes ticked
    bool overdriveMarked_ = false;
    CanvasState canvasState_; // kept from one redraw to the next, as the window's surface keeps it
    AtlasGlyphSource glyphs_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace kvantolab::web
