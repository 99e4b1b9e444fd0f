// The C interface of the browser edition over the standard-C++ core: the page sets the typed
// texts and the selection controls, recomputes, and paints the diagram into RGBA pixels through
// the same PaintDiagram and pixel canvas as the desktop, its texts from the glyph atlas.
#include "web/api/kv_export.h"
#include "web/api/page_state.h"
#include "web/api/rgba_pixels.h"
#include "web/atlas/atlas_glyph_source.h"
#include "web/atlas/glyph_atlas.h"

#include "layout/control_row.h"
#include "layout/diagram_description.h"
#include "layout/window_texts.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "model/recompute.h"
#include "model/resolution_notice.h"
#include "plot/colours.h"
#include "plot/diagram.h"
#include "plot/pixel_canvas.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kvantolab;

struct Page {
    TSignalModel model;
    DiagramOptions options;
    CanvasState canvasState; // kept from one redraw to the next, as the window's surface keeps it
    web::AtlasGlyphSource glyphs{web::WindowFontAtlas()};
    std::vector<std::uint8_t> rgba;
    std::string text; // the last text handed out
    EntryOutcome outcome;

    Page() {
        SetModelDefaults(model);
        model.Tmax = TmaxOfTimeRangeItem(kDefaultTimeRangeItem);
        Recompute(model);
    }
};

Page& ThePage() {
    static Page page;
    return page;
}

const char* Hand(const std::string& text) {
    ThePage().text = text;
    return ThePage().text.c_str();
}

std::string CssColour(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

std::string Place(Point point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

} // namespace

const TSignalModel& kvantolab::web::PageModel() {
    return ThePage().model;
}
const DiagramOptions& kvantolab::web::PageOptions() {
    return ThePage().options;
}

// Judges the typed text of entry field 0 ... 4 (U0, Us, f, phi, U max): the verdict (0 accepted,
// 1 not a number, 2 invalid characters, 3 out of range). An accepted value is in the model.
KV_EXPORT int kv_judge(int field, const char* text) {
    Page& page = ThePage();
    page.outcome = JudgeEntry(page.model, static_cast<EntryField>(field), text);
    return static_cast<int>(page.outcome.verdict);
}
// The field's new text after an accepted entry; the message (lines broken by "\r") after a
// refused one.
KV_EXPORT const char* kv_judged_field_text() {
    return Hand(ThePage().outcome.fieldText);
}
KV_EXPORT const char* kv_judged_message() {
    return Hand(ThePage().outcome.message);
}
// The kind of box the last judged text's message is shown in: -1 none (accepted), 0 an error.
KV_EXPORT int kv_judged_message_kind() {
    return ThePage().outcome.verdict == EntryVerdict::Accepted
               ? -1
               : static_cast<int>(MessageKind::Error);
}
// The title of a message box of kind 0 (an error) or 1 (an information, the resolution notice).
KV_EXPORT const char* kv_message_title(int kind) {
    return MessageTitle(static_cast<MessageKind>(kind));
}
// The window's title, every blank kept.
KV_EXPORT const char* kv_window_title() {
    return kWindowTitle;
}

KV_EXPORT void kv_set_selection(int bits) {
    ThePage().options.selection = static_cast<std::uint8_t>(bits);
    ThePage().model.Selection = static_cast<std::uint8_t>(bits);
}
KV_EXPORT void kv_set_grids(int levelGrid, int sampleGrid) {
    ThePage().options.grids = {levelGrid != 0, sampleGrid != 0};
}
KV_EXPORT void kv_set_resolution_item(int item) {
    ApplyBitCount(ThePage().model, kResolutions.at(static_cast<std::size_t>(item)).bits);
}
KV_EXPORT void kv_set_polarity(int bipolar) {
    ApplyPolarity(ThePage().model, bipolar != 0);
}
KV_EXPORT void kv_set_tmax_item(int item) {
    ThePage().model.Tmax = TmaxOfTimeRangeItem(item);
}
KV_EXPORT void kv_recompute() {
    Recompute(ThePage().model);
}

// Paints the diagram (820 x 595) and returns its pixels, 4 bytes R, G, B, A each, row by row.
KV_EXPORT const std::uint8_t* kv_paint() {
    Page& page = ThePage();
    PixelImage image(kDiagramWidth, kDiagramHeight, kWhite);
    {
        PixelCanvas canvas(image.Surface(), page.canvasState, page.glyphs);
        PaintDiagram(canvas, page.model, page.options);
    }
    web::ToRgba(image, page.rgba);
    return page.rgba.data();
}
KV_EXPORT int kv_diagram_width() {
    return kDiagramWidth;
}
KV_EXPORT int kv_diagram_height() {
    return kDiagramHeight;
}
// The window's client area, in which the page places the controls.
KV_EXPORT int kv_client_width() {
    return kClientWidth;
}
KV_EXPORT int kv_client_height() {
    return kClientHeight;
}

// The texts of the controls besides the diagram, all at once, each as its name, a unit
// separator (0x1f) and its text, followed by a record separator (0x1e): "E_umax", "L_stufe",
// "L_umin", "L_duq", "P_tmax", "P_tmin", "L_uqeff", "L_sn3", "L_ueff", "L_aufl", "notice" (the
// resolution notice), "levelGrid" ("1" when the resolution has a level grid), "P_ueber" ("1"
// when the overdrive panel is marked; "P_ueber_marked_colour" is its colour then), "figures" ("1"
// when the figure labels are), "description" (what the diagram shows, for a screen reader),
// "overdriven" ("1" when the converter is overdriven), "P_tmin_place" and "P_tmax_place" (where the
// two time panels go, "x y"). Made once per change: each text is formatted from the model only
// here.
KV_EXPORT const char* kv_texts() {
    Page& page = ThePage();
    const ConverterTexts converter = MakeConverterTexts(page.model);
    const DiagramControls controls = DiagramControlsFor(page.model, page.options.selection);
    const std::pair<const char*, std::string> texts[] = {
        {"E_umax", converter.umax},
        {"L_stufe", converter.stepText},
        {"L_umin", converter.umin},
        {"L_duq", converter.duq},
        {"P_tmax", controls.tmaxCaption},
        {"P_tmin", controls.tminCaption},
        {"L_uqeff", controls.uqeffCaption},
        {"L_sn3", controls.sn3Caption},
        {"L_ueff", controls.ueffCaption},
        {"L_aufl", ResolutionCaption(page.model.Bipolar)},
        {"notice", ResolutionNoticeText(page.model)},
        {"levelGrid", HasLevelGrid(page.model.Nbit) ? "1" : "0"},
        {"overdriven", page.model.Overdriven ? "1" : "0"},
        {"P_ueber", controls.overdriveMarked ? "1" : "0"},
        {"P_ueber_marked_colour", CssColour(kOrange)},
        {"P_tmin_place", Place(kTminPanelPos)},
        {"P_tmax_place", Place(kTmaxPanelPos)},
        {"figures", controls.figuresShown ? "1" : "0"},
        {"description", DiagramDescription(page.model, page.options.selection, page.options.grids)},
    };
    std::string joined;
    for (const auto& [name, text] : texts) {
        joined += name;
        joined += '\x1f';
        joined += text;
        joined += '\x1e';
    }
    return Hand(joined);
}
