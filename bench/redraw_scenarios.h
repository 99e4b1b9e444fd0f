#pragma once

// The redraw scenarios that bench_redraw times and redraw_instructions counts, and what both
// paint: the model, the image of the headless backing store and the window's font.

#include "model/admissible_values.h"
#include "model/recompute.h"
#include "model/signal_model.h"
#include "plot/diagram.h"
#include "plot/qt/window_font.h"
#include "plot/views.h"

#include <QFont>
#include <QImage>

#include <cstdint>

namespace kvantolab::bench {

struct Scenario {
    const char* name;
    Real uo;
    Real freq;
    int timeRangeItem;
    std::uint8_t selection;
    GridSwitches grids;
};

// Uo = 5 V with the default |Us| = 10 V and U max = 12 V overdrives upward (15 V > 12 V), so the
// upper band is hatched.
inline const Scenario kScenarios[] = {
    {"Redraw/all_views+grids+overdrive", 5, 200, kDefaultTimeRangeItem, kAllViews, {true, true}},
    {"Redraw/defaults/all_views+grids", 0, 200, kDefaultTimeRangeItem, kAllViews, {true, true}},
    {"Redraw/defaults/start_picture", 0, 200, kDefaultTimeRangeItem, 0, {true, true}},
    {"Redraw/4kHz_10ms/all_views+grids", 0, 4000, 10, kAllViews, {true, true}},
    {"Redraw/4kHz_10ms/all_views+grids+overdrive", 5, 4000, 10, kAllViews, {true, true}},
};

inline TSignalModel ModelFor(const Scenario& s) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Uo = s.uo;
    model.Freq = s.freq;
    model.Tmax = TmaxOfTimeRangeItem(s.timeRangeItem);
    model.Selection = s.selection;
    return model;
}

inline DiagramOptions OptionsFor(const TSignalModel& model, const Scenario& s) {
    return {model.Selection, s.grids, false};
}

inline const QFont& Font() {
    static const QFont* const font = new QFont(LoadWindowFont());
    return *font;
}

// The diagram's area in the format of the headless window's backing store.
inline QImage DiagramImage() {
    QImage image(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace kvantolab::bench
