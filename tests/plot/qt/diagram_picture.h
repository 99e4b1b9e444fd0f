#pragma once

// The fixture of the picture tests: the diagram rendered through the Qt canvas into an image of
// the window's drawing area.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/qt/qt_canvas.h"
#include "tests/plot/qt/picture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace kvantolab::test {

inline constexpr GridSwitches kBothGrids{true, true};
inline constexpr GridSwitches kNoGrids{false, false};

class DiagramPictureTest : public ::testing::Test {
protected:
    DiagramPictureTest() : image(820, 595, QImage::Format_RGB32) {
        image.fill(Qt::white);
        SetModelDefaults(model);
    }
    void Draw(std::uint8_t selection, GridSwitches grids = kNoGrids) {
        QPainter painter(&image);
        QtCanvas canvas(painter, state, WindowFont());
        Recompute(model);
        PaintDiagram(canvas, model, {selection, grids, false});
    }
    // One stage alone on the white image, after the model has been computed.
    void PaintStage(const std::function<void(Canvas&, const TSignalModel&)>& stage) {
        Recompute(model);
        QPainter painter(&image);
        QtCanvas canvas(painter, state, WindowFont());
        stage(canvas, model);
    }
    Rgb At(int x, int y) const { return PixelAt(image, x, y); }
    void UseTimeRangeItem(int item) { model.Tmax = TmaxOfTimeRangeItem(item); }

    TSignalModel model;
    CanvasState state;
    QImage image;
};

} // namespace kvantolab::test
