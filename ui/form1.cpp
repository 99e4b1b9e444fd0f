#include "ui/form1.h"

#include "layout/focus_rules.h"
#include "layout/window_texts.h"
#include "model/recompute.h"
#include "plot/qt/window_font.h"
#include "ui/accessible_names.h"
#include "ui/control_slots.h"
#include "ui/diagram_menu.h"
#include "ui/diagram_view.h"
#include "ui/entry_guard.h"
#include "ui/fixed_palette.h"
#include "ui/layout_builder.h"
#include "ui/legend_table.h"
#include "ui/message_presenter.h"
#include "ui/shown_controls.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <span>
#include <utility>

namespace kvantolab {

TForm1::TForm1() : QWidget(nullptr) {
    setObjectName(QStringLiteral("Form1"));
    setFont(LoadWindowFont());
    setPalette(FixedWindowPalette());
    setAutoFillBackground(true);

    // First, so that every control lies above it.
    diagramView_ = new TDiagramView(this, model_, [this] { return Options(); });
    BuildLayout(*this);
    for (const char* name : TabRingNames())
        tabRing_.push_back(BoundControl(*this, name));
    diagramMenu_ = new TDiagramMenu(diagramView_, model_, [this] {
        DiagramOptions options = Options();
        options.captions = true;
        return options;
    });
    ApplyAccessibleNames(*this);
    // Qt's own tab chain follows the same order as Tab and Enter do.
    const std::vector<QWidget*> ring = TabRing();
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        setTabOrder(ring[i], ring[i + 1]);
    entryGuard_ = new TEntryGuard(this, {E_u0, E_us, E_f, E_phi, E_umax},
                                  [this](TEntryField* field) { return E_Exit(field); });
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() {
    // The controls go while the window is still whole: a field losing the focus on its way out
    // reaches the guard, which then leaves it alone.
    entryGuard_->Stop();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TForm1::FormCreate() {
    // The point as decimal separator is set for the whole program (PrepareApplication).
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    model_.Selection = 0;
    resize(kClientSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(WindowPosition(screen != nullptr ? screen->size() : kOuterWindowSize));
    for (TLabel* label : {L_uqeff, L_sn1, L_sn2, L_sn3, L_ueff})
        label->hide();
    SetModelDefaults(model_);
    for (TCheckBox* box : {CB_1, CB_2, CB_3, CB_4})
        box->setChecked(false);
    CB_tabt->setChecked(true);
    CB_udisk->setChecked(true);
    model_.Selection = 0;
    P_ueber->hide();
    Redraw();
    // The first control of the tab order has the focus when the window first shows.
    E_u0->setFocus(Qt::TabFocusReason);
    E_u0->selectAll();
}

void TForm1::B_endeClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    entryGuard_->Stop();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // The view reaches down to the bottom of the client area (an overdriven trace may).
    diagramView_->resize(kDiagramWidth, event->size().height());
}

GridSwitches TForm1::Grids() const {
    return {CB_udisk->isChecked(), CB_tabt->isChecked()};
}

DiagramOptions TForm1::Options() const {
    return {model_.Selection, Grids(), false};
}

// Each control is set only where it changes, so only controls whose text, colour or visibility
// changes are repainted. The resolution notice opens once the lists and the converter texts are
// set; the level-grid controls change only after it is closed.
void TForm1::Redraw(RedrawCause cause) {
    Recompute(model_);
    WindowState state =
        WindowStateAfterRedraw(model_, {Grids(), cause, overdriveMarked_, E_umax->isModified()});
    overdriveMarked_ = state.overdriveMarked;
    const std::span<const ShownControl> controls = state.controls;
    if (const std::optional<ResolutionNotice>& notice = state.notice) {
        ShowControls(*this, controls.first(notice->shownBefore));
        MessagePresenter::ShowInformation(this, QString::fromStdString(notice->text));
        ShowControls(*this, notice->then);
        ShowControls(*this, controls.subspan(notice->shownBefore));
    } else {
        ShowControls(*this, controls);
    }
    shown_ = std::move(state);
    diagramView_->Refresh();
    emit redrawn();
}

std::vector<QWidget*> TForm1::TabRing() const {
    std::vector<QWidget*> ring = tabRing_;
    for (QWidget*& control : ring)
        if (control == RG_unibip)
            control = RG_unibip->selectedButton();
    return ring;
}

void TForm1::ConnectHandlers() {
    connect(B_ende, &QPushButton::clicked, this, &TForm1::B_endeClick);
    for (TEntryField* field : {E_u0, E_us, E_f, E_phi, E_umax}) {
        connect(field, &TEntryField::enterPressed, this, [this, field] { E_KeyPress(field); });
        connect(field, &TEntryField::clicked, this, [this, field] { E_Click(field); });
        connect(field, &TEntryField::focusLost, this,
                [this, field](Qt::FocusReason reason) { entryGuard_->FocusLost(field, reason); });
    }
    for (const Legend& legend : kLegends)
        connect(LegendBox(*this, legend), &QCheckBox::toggled, this, &TForm1::CB_Click);
    connect(P_wahl, &TPanel::clicked, this, &TForm1::CB_Click);
    connect(CB_tabt, &QCheckBox::toggled, this, &TForm1::CB_tabtClick);
    connect(CB_udisk, &QCheckBox::toggled, this, &TForm1::CB_udiskClick);
    connect(CB_nbit, &QComboBox::currentIndexChanged, this, &TForm1::CB_nbitClick);
    connect(CB_n, &QComboBox::currentIndexChanged, this, &TForm1::CB_nClick);
    connect(CB_tmax, &QComboBox::currentIndexChanged, this, &TForm1::CB_tmaxChange);
    connect(RG_unibip, &TRadioGroup::selectionMoved, this, &TForm1::RG_unibipClick);
}

} // namespace kvantolab
