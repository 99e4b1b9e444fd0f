/*
 * Connects a menu entry, a shortcut and a touch hold to the same Open, which creates the window on
 * the first call and afterwards only brings it forward. An event filter on the form closes the
 * window along with it.
 */
#include "ui/messplatz/messplatz_launcher.h"

#include "ui/diagram_menu.h"
#include "ui/diagram_view.h"
#include "ui/form1.h"
#include "ui/messplatz/messplatz_window.h"
#include "ui/messplatz/touch_hold.h"

#include <QEvent>
#include <QMenu>
#include <QShortcut>

namespace kvantolab {

namespace {

const QKeySequence kOpenKey(Qt::Key_F9);

} // namespace

TMessplatzLauncher::TMessplatzLauncher(TForm1& form) : QObject(&form), form_(form) {
    QMenu* menu = form.diagramMenu()->menu();
    entry_ = menu->addAction(QStringLiteral("Messplatz …"));
    entry_->setObjectName(QStringLiteral("A_messplatz"));
    connect(entry_, &QAction::triggered, this, &TMessplatzLauncher::Open);

    auto* key = new QShortcut(kOpenKey, &form);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &TMessplatzLauncher::Open);

    auto* hold = new TTouchHold(form.diagramView());
    connect(hold, &TTouchHold::held, this, &TMessplatzLauncher::Open);
    form.installEventFilter(this);
}

// Defined here because destroying the unique_ptr needs the complete window type, which the header
// only declares.
TMessplatzLauncher::~TMessplatzLauncher() = default;

void TMessplatzLauncher::Open() {
    // Creating and connecting happen once, so a reopened window keeps its place and hears each
    // redraw a single time.
    if (!window_) {
        window_ = std::make_unique<TMessplatzWindow>(form_.model());
        connect(&form_, &TForm1::redrawn, window_.get(), &TMessplatzWindow::ModelChanged);
        window_->PlaceBeside(form_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool TMessplatzLauncher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Close) {
        // The main window accepts every close: the Messplatz goes with it.
        if (window_)
            window_->close();
    }
    // False lets the form handle each event itself, its close included.
    return false;
}

} // namespace kvantolab
