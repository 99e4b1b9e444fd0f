#include "ui/diagram_menu.h"
#include "model/recompute.h"

#include "ui/clipboard_data.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace kvantolab {

namespace {

// The picture on the clipboard has twice the pixels of the screen's, in whole pixels per pixel
// of the diagram.
constexpr qreal kCopyScaleOverScreen = 2;

} // namespace

TDiagramMenu::TDiagramMenu(QWidget* area, const TSignalModel& model, OptionsSource options)
    : QObject(area), area_(area), model_(model), options_(std::move(options)),
      menu_(std::make_unique<QMenu>()) {
    // A window of its own, not a child of the window's layout; it speaks in the window's font.
    menu_->setObjectName(QStringLiteral("DiagramMenu"));
    menu_->setFont(area->font());
    connect(menu_->addAction(QStringLiteral("Diagramm kopieren")), &QAction::triggered, this,
            &TDiagramMenu::CopyDiagram);
    connect(menu_->addAction(QStringLiteral("Werte kopieren")), &QAction::triggered, this,
            &TDiagramMenu::CopyValues);
    area_->installEventFilter(this);
}

TDiagramMenu::~TDiagramMenu() = default;

TSignalModel TDiagramMenu::Picture() const {
    return Recomputed(model_);
}

void TDiagramMenu::CopyDiagram() {
    const int scale = std::max(1, qRound(kCopyScaleOverScreen * area_->devicePixelRatioF()));
    QGuiApplication::clipboard()->setMimeData(
        DiagramMimeData(Picture(), options_(), scale).release());
}

void TDiagramMenu::CopyValues() {
    QGuiApplication::clipboard()->setMimeData(ValuesMimeData(Picture()).release());
}

bool TDiagramMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_ || event->type() != QEvent::ContextMenu)
        return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    if (!QRect(0, 0, kDiagramWidth, kDiagramHeight).contains(request->pos()))
        return false;
    menu_->popup(request->globalPos());
    return true;
}

} // namespace kvantolab
