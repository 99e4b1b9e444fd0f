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
#include "plot/pixel_canvas.h"
#include "tables/diagram_settings.h"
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
    // After a redraw: the settings as the fragment of the page's address (tables/settings_link.h).
    std::optional<std::string> link{};
    // Opening a link: the tool's messages for its refused parts.
    std::vector<std::string> refusals{};
    // Opening a link: the word of the Messplatz's dither it sets (tables/option_choices.h).
    std::optional<std::string> dither{};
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
    // Settings as a link gives them (tables/settings_link.h), in place of the window's: every
    // control shown anew, the entry fields with the number texts of their values; no notice.
    Answer Open(const DiagramSettings& settings);
    // The Messplatz's dither chosen by its word ("tri"): only the link comes back, nothing is
    // redrawn; an unknown word changes nothing and brings no link.
    Answer SetDither(std::string_view word);

    const TSignalModel& Model() const { return model_; }
    DiagramOptions Options() const { return {model_.Selection, grids_, false}; }

private:
    // Judges the text of an entry field; none for a name that is no entry field.
    std::optional<FieldOutcome> Judge(std::string_view field, std::string_view text);
    Answer Redraw(RedrawCause cause, std::vector<FieldOutcome> outcomes);
    void Paint();
    // The settings shown and the dither as the fragment of the page's address.
    std::string Link() const;

    TSignalModel model_;
    GridSwitches grids_{true, true}; // as the window starts: both grid boxes ticked
    bool overdriveMarked_ = false;
    int ditherItem_ = 0;      // the Messplatz's dither, which the link carries
    CanvasState canvasState_; // kept from one redraw to the next, as the window's surface keeps it
    AtlasGlyphSource glyphs_;
    // The diagram in the canvas's byte order, R, G, B, A, painted over as a whole at each redraw.
    PixelImage diagram_;
};

} // namespace kvantolab::web
