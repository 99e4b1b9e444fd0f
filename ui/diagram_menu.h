#pragma once

#include "model/signal_model.h"
#include "plot/diagram.h"

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace kvantolab {

// The context menu of the diagram: "Diagramm kopieren" puts the picture on the clipboard (an
// image at twice the screen's scale, and SVG), "Werte kopieren" the CSV tables as text. It opens
// on a right-click into the diagram and changes nothing of the window: no control gets the focus
// and no entry is judged. It writes no file.
class TDiagramMenu : public QObject {
    Q_OBJECT
public:
    using OptionsSource = std::function<DiagramOptions()>;

    // `area` is the widget the diagram is painted on; the menu opens for clicks into the
    // diagram's 820 x 595 pixels of it.
    TDiagramMenu(QWidget* area, const TSignalModel& model, OptionsSource options);
    ~TDiagramMenu() override;

    QMenu* menu() const { return menu_.get(); }

    void CopyDiagram();
    void CopyValues();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The model recomputed from its parameters, as the diagram is painted from it.
    TSignalModel Picture() const;

    QWidget* area_;
    const TSignalModel& model_;
    OptionsSource options_;
    std::unique_ptr<QMenu> menu_;
};

} // namespace kvantolab
