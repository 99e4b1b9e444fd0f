/*
 * Applies user actions to one model and answers with what the window shows afterwards. An action
 * finds its control in the layout rows, checks the value, changes the model or the grid switches
 * and ends in Redraw, which recomputes, derives the window state, paints the diagram and adds the
 * station text and the link. Input that is refused or names no suitable control returns early,
 * with no state and no pixels. The overdrive mark and the canvas state pass from one redraw to the
 * next, so a redraw depends on those before it.
 */
#include "web/api/page.h"

#include "layout/expanded_rows.h"
#include "layout/judged_field_text.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/number_text.h"
#include "model/recompute.h"
#include "plot/pixel_canvas.h"
#include "plot/views.h"
#include "tables/option_choices.h"
#include "tables/settings_link.h"
#include "web/api/rgba_pixels.h"
#include "web/atlas/glyph_atlas.h"
#include "web/station/station_parameters.h"

#include <utility>

namespace kvantolab::web {

namespace {

// The result points into the rows that ExpandedLayoutRows() gives, so these have to outlive the
// call. An unknown name gives null.
const ControlRow* RowNamed(std::string_view name) {
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        if (name == expanded.row.name)
            return &expanded.row;
    return nullptr;
}

// The view bit of a legend box; 0 for any other control.
std::uint8_t ViewBitOf(std::string_view name) {
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        if (name == expanded.row.name)
            return expanded.viewBit;
    return 0;
}

// The sign is tested before the cast, which would turn -1 into a huge number. With a count of 4,
// items 0 to 3 pass and 4 does not.
bool InRange(std::int64_t value, std::size_t count) {
    return value >= 0 && static_cast<std::uint64_t>(value) < count;
}

} // namespace

Page::Page()
    : glyphs_(WindowFontAtlas()),
      diagram_(kDiagramWidth, kDiagramHeight, kWhite, PixelLayout::Rgba) {
    // The defaults are recomputed at once, so Model() gives derived values that fit them even
    // before Start().
    SetModelDefaults(model_);
    Recompute(model_);
}

Answer Page::Start() {
    return Redraw(RedrawCause::Change, {});
}

std::optional<FieldOutcome> Page::Judge(std::string_view field, std::string_view text) {
    const ControlRow* row = RowNamed(field);
    if (row == nullptr || row->kind != ControlKind::EntryField)
        return std::nullopt;
    // JudgeEntry has to leave an accepted value in model_ itself: neither Enter nor Apply stores
    // it afterwards.
    FieldOutcome judged{row->name, JudgeEntry(model_, row->entry, text), {}};
    // Comes after the judgement because it needs the outcome and the model as the entry left it.
    judged.text = JudgedFieldText(model_, row->entry, judged.outcome, text);
    return judged;
}

Answer Page::Enter(std::string_view field, std::string_view text) {
    std::optional<FieldOutcome> judged = Judge(field, text);
    if (!judged)
        return {};
    // Read before the outcome is moved into the list in the next step.
    const bool accepted = judged->outcome.verdict == EntryVerdict::Accepted;
    std::vector<FieldOutcome> outcomes{std::move(*judged)};
    if (!accepted)
        return {std::move(outcomes)};
    return Redraw(RedrawCause::Change, std::move(outcomes));
}

Answer Page::Select(std::string_view control, int value) {
    const ControlRow* row = RowNamed(control);
    if (row == nullptr)
        return {};
    switch (row->kind) {
    case ControlKind::DropDownList:
        // A time range item out of range falls through, but still ends in an empty answer: at the
        // range check below or at the last else, as this list is neither of the two resolution
        // lists.
        if (row->items == ListItems::TimeRange && InRange(value, kTimeRangeItemCount)) {
            model_.Tmax = TmaxOfTimeRangeItem(value);
            return Redraw(RedrawCause::Change, {});
        }
        if (!InRange(value, kResolutions.size()))
            return {};
        // The bit-count list takes the resolution by its bits, the level-count list by its
        // levels, as the window's lists do.
        if (row->items == ListItems::BitCount)
            ApplyBitCount(model_, kResolutions[static_cast<std::size_t>(value)].bits);
        else if (row->items == ListItems::LevelCount)
            ApplyLevelCount(model_, kResolutions[static_cast<std::size_t>(value)].levels);
        else
            return {};
        // This cause, unlike the ConverterChange that Apply uses for a resolution, is the one that
        // can bring the resolution notice.
        return Redraw(RedrawCause::ResolutionChoice, {});
    case ControlKind::CheckBox: {
        if (value != 0 && value != 1)
            return {};
        const bool ticked = value == 1;
        // A legend box sets or clears just its own bit: with selection 0101 and bit 0010, a tick
        // gives 0111 and unticking gives 0101 again. Boxes without a view bit are told apart by
        // name.
        if (const std::uint8_t bit = ViewBitOf(control); bit != 0)
            model_.Selection = static_cast<std::uint8_t>(ticked ? model_.Selection | bit
                                                                : model_.Selection & ~bit);
        else if (control == "CB_tabt")
            grids_.sampleGrid = ticked;
        else if (control == "CB_udisk")
            grids_.levelGrid = ticked;
        else
            return {};
        return Redraw(RedrawCause::Change, {});
    }
    case ControlKind::RadioGroup:
        if (value != 0 && value != 1)
            return {};
        // Item 0 is bipolar, so the flag is the reverse of the item's number.
        ApplyPolarity(model_, value == 0);
        return Redraw(RedrawCause::ConverterChange, {});
    default:
        return {};
    }
}

Answer Page::Apply(const PageSettings& settings) {
    std::vector<FieldOutcome> outcomes;
    bool accepted = false;
    // The pairs refer to the texts in settings without copying them. The order counts, since each
    // text is judged against the model that the accepted ones before it have changed.
    const std::pair<const char*, const std::optional<std::string>&> texts[] = {
        {"E_u0", settings.u0},
        {"E_us", settings.us},
        {"E_f", settings.f},
        {"E_phi", settings.phi},
        {"E_umax", settings.umax}};
    for (const auto& [field, text] : texts) {
        if (!text)
            continue;
        // Dereferenced without a test, so the five names above must stay entry fields of the
        // layout table.
        FieldOutcome judged = *Judge(field, *text);
        accepted = accepted || judged.outcome.verdict == EntryVerdict::Accepted;
        outcomes.push_back(std::move(judged));
    }
    bool selected = false;
    RedrawCause cause = RedrawCause::Change;
    if (settings.resolution && InRange(*settings.resolution, kResolutions.size())) {
        // The resolution goes in before the polarity, so ApplyPolarity works on the new bit count.
        ApplyBitCount(model_, kResolutions[static_cast<std::size_t>(*settings.resolution)].bits);
        cause = RedrawCause::ConverterChange;
        selected = true;
    }
    if (settings.bipolar) {
        ApplyPolarity(model_, *settings.bipolar);
        cause = RedrawCause::ConverterChange;
        selected = true;
    }
    if (settings.tmax && InRange(*settings.tmax, kTimeRangeItemCount)) {
        model_.Tmax = TmaxOfTimeRangeItem(static_cast<int>(*settings.tmax));
        selected = true;
    }
    // The range test alone would let through gaps in the mask: if kAllViews were 1011, 0100 would
    // be small enough, but the second test refuses it as a bit of no view.
    if (settings.selection && InRange(*settings.selection, kAllViews + 1U) &&
        (*settings.selection & ~std::int64_t{kAllViews}) == 0) {
        model_.Selection = static_cast<std::uint8_t>(*settings.selection);
        selected = true;
    }
    if (settings.levelGrid) {
        grids_.levelGrid = *settings.levelGrid;
        selected = true;
    }
    if (settings.sampleGrid) {
        grids_.sampleGrid = *settings.sampleGrid;
        selected = true;
    }
    // Only refused texts: nothing to recompute or repaint.
    if (!outcomes.empty() && !accepted && !selected)
        return {std::move(outcomes)};
    // Also reached when settings held no text and no usable selection; the window is then redrawn
    // as it stands.
    return Redraw(cause, std::move(outcomes));
}

Answer Page::Open(const DiagramSettings& settings) {
    model_ = settings.model;
    // The selection travels beside the model in the settings and replaces the one just copied with
    // it.
    model_.Selection = settings.selection;
    grids_ = settings.grids;
    ditherItem_ = settings.ditherItem;
    Answer answer = Redraw(RedrawCause::ConverterChange, {});
    // ditherItem_ indexes the words directly, so the settings must bring a valid item.
    answer.dither = std::string(kDitherWords[static_cast<std::size_t>(ditherItem_)]);
    // U max's text comes with the converter's; a field at its start value shows its start
    // text, as the window starts, the others their values as an accepted entry shows them.
    TSignalModel start;
    // A second model with the defaults only, to tell which fields still hold their start value.
    SetModelDefaults(start);
    std::vector<ShownControl> fields;
    for (const ExpandedRow& expanded : ExpandedLayoutRows()) {
        const ControlRow& row = expanded.row;
        if (row.kind != ControlKind::EntryField || row.entry == EntryField::Umax)
            continue;
        const Real value = EntryValue(model_, row.entry);
        fields.push_back({.name = row.name,
                          .text = SameBits(value, EntryValue(start, row.entry))
                                      ? std::string(row.text)
                                      : FormatNumber(value, RuleOf(row.entry).pattern)});
    }
    // Redraw always fills the state, so it can be used unchecked. The fields go in front of the
    // controls it already lists, in the order of the layout rows.
    answer.state->controls.insert(answer.state->controls.begin(), fields.begin(), fields.end());
    return answer;
}

Answer Page::Redraw(RedrawCause cause, std::vector<FieldOutcome> outcomes) {
    // Must come first: the window state, the picture and the station text are all taken from the
    // recomputed model.
    Recompute(model_);
    WindowState state = WindowStateAfterRedraw(model_, {grids_, cause, overdriveMarked_, false});
    // Saved for the next redraw, and before state is moved into the answer. The pixels in that
    // answer are diagram_'s own memory, not a copy, so the next Paint overwrites them.
    overdriveMarked_ = state.overdriveMarked;
    Paint();
    return {std::move(outcomes), std::move(state), RgbaBytes(diagram_), StationModelText(model_),
            Link()};
}

Answer Page::SetDither(std::string_view word) {
    const int item = DitherItemOfWord(word);
    // A negative item means an unknown word; returning here keeps the earlier dither.
    if (item < 0)
        return {};
    ditherItem_ = item;
    Answer answer;
    answer.link = Link();
    return answer;
}

// Gathers the same four parts that Open takes back: model, selection, grids and dither.
std::string Page::Link() const {
    return SettingsLink({model_, model_.Selection, grids_, ditherItem_});
}

// The diagram (820 x 595) through the same PaintDiagram and pixel canvas as the desktop, its
// texts from the glyph atlas. Its background covers every pixel, so nothing of the last redraw
// shows through, and no pixel has to be cleared or converted first.
void Page::Paint() {
    // The canvas lives for one painting only, while canvasState_ outlasts it and carries over to
    // the next.
    PixelCanvas canvas(diagram_.Surface(), canvasState_, glyphs_);
    PaintDiagram(canvas, model_, Options());
}

} // namespace kvantolab::web
