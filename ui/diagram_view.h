#pragma once

#include "model/signal_model.h"
#include "plot/diagram.h"
#include "plot/qt/qt_canvas.h"

#include <QWidget>

#include <functional>

namespace kvantolab {

// The diagram on the window: a child widget at the top-left corner of the client area, created
// before every other control so that all of them lie above it. It is as wide as the diagram and
// as high as the client area, since an overdriven trace is drawn where its values put it, also
// below the diagram. Its paint event is the window's paint event (FormPaint): it recomputes a copy
// of the model from its parameters and paints the whole diagram from it (RenderDiagram). Nothing of
// a picture is kept from one paint to the next.
class TDiagramView : public QWidget {
    Q_OBJECT
public:
    // What the next picture shows (views and grids), read at every paint.
    using OptionsSource = std::function<DiagramOptions()>;

    TDiagramView(QWidget* parent, const TSignalModel& model, OptionsSource options);

    // Asks for a repaint of the part of the diagram that shows: the controls above it are not
    // repainted with it.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSignalModel& model_;
    OptionsSource options_;
    // Laid-out texts and brushes, kept so that a paint allocates nothing; no pixels.
    QtCanvasCache cache_;
};

} // namespace kvantolab
