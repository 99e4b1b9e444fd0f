#include "layout/window_state.h"

#include "layout/diagram_description.h"
#include "layout/legend_rows.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/resolution_notice.h"

#include <cstddef>

namespace kvantolab {

namespace {

// The item of both resolution lists that holds the model's bit count.
int ResolutionItem(const TSignalModel& model) {
    for (std::size_t item = 0; item < kResolutions.size(); ++item)
        if (kResolutions[item].bits == model.Nbit)
            return static_cast<int>(item);
    return kDefaultResolutionItem;
}

// The item of the time-range list whose t max the model holds.
int TimeRangeItem(const TSignalModel& model) {
    for (int item = 0; item < kTimeRangeItemCount; ++item)
        if (TmaxOfTimeRangeItem(item) == model.Tmax)
            return item;
    return kDefaultTimeRangeItem;
}

// The radio group's items: 0 bipolar, 1 unipolar.
int PolarityItem(const TSignalModel& model) {
    return model.Bipolar ? 0 : 1;
}

void AddConverterTexts(std::vector<ShownControl>& shown, const TSignalModel& model,
                       const RedrawInputs& inputs) {
    const ConverterTexts texts = MakeConverterTexts(model);
    // Text being typed into U max stays until the field is left, unless the converter changes.
    if (!inputs.umaxTyped || inputs.cause != RedrawCause::Change)
        shown.push_back({.name = "E_umax", .text = texts.umax});
    shown.push_back({.name = "L_stufe", .text = texts.stepText});
    shown.push_back({.name = "L_umin", .text = texts.umin});
    shown.push_back({.name = "L_duq", .text = texts.duq});
}

// The figure labels show only with the error staircase; hidden, they keep their texts.
void AddFigureLabels(std::vector<ShownControl>& shown, const DiagramControls& controls) {
    if (!controls.figuresShown) {
        for (const char* name : {"L_uqeff", "L_ueff", "L_sn1", "L_sn2", "L_sn3"})
            shown.push_back({.name = name, .visible = false});
        return;
    }
    shown.push_back({.name = "L_uqeff", .text = controls.uqeffCaption, .visible = true});
    shown.push_back({.name = "L_ueff", .text = controls.ueffCaption, .visible = true});
    shown.push_back({.name = "L_sn1", .visible = true});
    shown.push_back({.name = "L_sn2", .visible = true});
    shown.push_back({.name = "L_sn3", .text = controls.sn3Caption, .visible = true});
}

std::vector<ShownControl> Selections(const TSignalModel& model, GridSwitches grids) {
    const int resolution = ResolutionItem(model);
    std::vector<ShownControl> shown{{.name = "CB_nbit", .selected = resolution},
                                    {.name = "CB_n", .selected = resolution},
                                    {.name = "CB_tmax", .selected = TimeRangeItem(model)},
                                    {.name = "RG_unibip", .selected = PolarityItem(model)}};
    for (const Legend& legend : kLegends)
        shown.push_back({.name = legend.boxName, .checked = (model.Selection & legend.bit) != 0});
    shown.push_back({.name = "CB_tabt", .checked = grids.sampleGrid});
    shown.push_back({.name = "CB_udisk", .checked = grids.levelGrid});
    return shown;
}

} // namespace

WindowState WindowStateAfterRedraw(const TSignalModel& model, const RedrawInputs& inputs) {
    WindowState state;
    state.selections = Selections(model, inputs.grids);
    std::vector<ShownControl>& shown = state.controls;
    // Either resolution list brings the other along.
    if (inputs.cause == RedrawCause::ResolutionChoice) {
        shown.push_back(*FindShown(state.selections, "CB_nbit"));
        shown.push_back(*FindShown(state.selections, "CB_n"));
    }
    AddConverterTexts(shown, model, inputs);
    const std::size_t beforeNotice = shown.size();

    shown.push_back({.name = "L_aufl", .text = ResolutionCaption(model.Bipolar)});
    const DiagramControls controls = DiagramControlsFor(model, model.Selection);
    // Shown while the converter is overdriven; once marked, the panel keeps the marking's colour.
    state.overdriveMarked = inputs.overdriveMarked || controls.overdriveMarked;
    shown.push_back({.name = "P_ueber",
                     .visible = model.Overdriven,
                     .colour = state.overdriveMarked ? ShownColour{kOrange} : ShownColour{}});
    shown.push_back({.name = "P_tmin", .text = controls.tminCaption, .place = kTminPanelPos});
    shown.push_back({.name = "P_tmax", .text = controls.tmaxCaption, .place = kTmaxPanelPos});
    AddFigureLabels(shown, controls);

    // The level grid, and so its box and caption, only up to 6 bits. Choosing a finer resolution
    // brings the notice that says why; its controls go once the notice is closed.
    const bool levelGrid = HasLevelGrid(model.Nbit);
    const std::vector<ShownControl> gridControls{{.name = "CB_udisk", .visible = levelGrid},
                                                 {.name = "L_qrast", .visible = levelGrid}};
    if (inputs.cause == RedrawCause::ResolutionChoice && !levelGrid) {
        state.notice = ResolutionNotice{
            .text = ResolutionNoticeText(model), .shownBefore = beforeNotice, .then = gridControls};
    } else {
        shown.insert(shown.end(), gridControls.begin(), gridControls.end());
    }
    state.description = DiagramDescription(model, model.Selection, inputs.grids);
    return state;
}

const ShownControl* FindShown(const std::vector<ShownControl>& controls, std::string_view name) {
    for (const ShownControl& control : controls)
        if (name == control.name)
            return &control;
    return nullptr;
}

} // namespace kvantolab
