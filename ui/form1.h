#pragma once

#include "layout/window_state.h"
#include "model/signal_model.h"
#include "plot/diagram.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace kvantolab {

class TCheckBox;
class TDiagramMenu;
class TDiagramView;
class TDropDownList;
class TEntryField;
class TEntryGuard;
class TLabel;
class TPanel;
class TRadioGroup;

// The main window: a thin controller over the one model of the run. Its controls are built
// from the layout rows (layout/expanded_rows.h, bound to these members by ui/control_slots.h),
// the diagram is painted by the diagram view, the tab ring follows the focus rules
// (layout/focus_rules.h), and the entry guard keeps a refused entry in its field. The handlers
// translate the controls into model calls; each redraw shows what the window state
// (layout/window_state.h) says the controls show.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    const TSignalModel& model() const { return model_; }
    // The child widget that paints the diagram, beneath every other control.
    TDiagramView* diagramView() const { return diagramView_; }
    // The context menu of the diagram view.
    TDiagramMenu* diagramMenu() const { return diagramMenu_; }
    // What the controls show since the last redraw (layout/window_state.h).
    const WindowState& shownState() const { return shown_; }

    // Controls, named as in the layout (each also carries its name as objectName).
    TPanel* P_ut = nullptr;
    TPanel* P_abtast = nullptr;
    TPanel* P_ad = nullptr;
    TPanel* P_wahl = nullptr;
    TPanel* P_tmin = nullptr;
    TPanel* P_tmax = nullptr;
    QPushButton* B_ende = nullptr;

    TEntryField* E_u0 = nullptr;
    TEntryField* E_us = nullptr;
    TEntryField* E_f = nullptr;
    TEntryField* E_phi = nullptr;
    TDropDownList* CB_tmax = nullptr;

    TRadioGroup* RG_unibip = nullptr;
    TEntryField* E_umax = nullptr;
    TLabel* L_umin = nullptr;
    TPanel* P_ueber = nullptr;
    TLabel* L_aufl = nullptr;
    TDropDownList* CB_nbit = nullptr;
    TDropDownList* CB_n = nullptr;
    TLabel* L_stufe = nullptr;
    TLabel* L_duq = nullptr;

    TCheckBox* CB_1 = nullptr;
    TCheckBox* CB_2 = nullptr;
    TCheckBox* CB_3 = nullptr;
    TCheckBox* CB_4 = nullptr;
    TCheckBox* CB_quant1 = nullptr;
    TCheckBox* CB_quant2 = nullptr;
    TCheckBox* CB_tabt = nullptr;
    TCheckBox* CB_udisk = nullptr;
    TLabel* L_qrast = nullptr;
    TLabel* L_ueff = nullptr;
    TLabel* L_uqeff = nullptr;
    TLabel* L_sn1 = nullptr;
    TLabel* L_sn2 = nullptr;
    TLabel* L_sn3 = nullptr;

    // The controls that take the focus, in the order of Tab and Enter.
    std::vector<QWidget*> TabRing() const;

signals:
    // A redraw has brought the model and the controls up to date and asked for a repaint.
    void redrawn();

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectHandlers();

    void FormCreate();
    void B_endeClick();

    // The ticks of the two grid boxes.
    GridSwitches Grids() const;
    // What the diagram view paints: the model's selection and the grid boxes.
    DiagramOptions Options() const;
    // Recomputes the model, shows what the window state says the controls show (with the
    // resolution notice when it is due) and asks the diagram view for a repaint.
    void Redraw(RedrawCause cause = RedrawCause::Change);

    // Entry fields.
    bool E_Exit(TEntryField* field);
    void E_KeyPress(TEntryField* field);
    void E_Click(TEntryField* field);
    void GiveFocusTo(TEntryField* field);

    // Selection controls.
    void CB_Click();
    void CB_tabtClick();
    void CB_udiskClick();
    void CB_nbitClick();
    void CB_nClick();
    void RG_unibipClick();
    void CB_tmaxChange();
    void ApplyResolutionItem(int item, bool byLevelCount);

    TSignalModel model_;
    TDiagramView* diagramView_ = nullptr;
    TDiagramMenu* diagramMenu_ = nullptr;
    TEntryGuard* entryGuard_ = nullptr;
    std::vector<QWidget*> tabRing_; // the radio group stands for its selected button
    WindowState shown_;
    bool overdriveMarked_ = false; // the overdrive panel has taken the marking's colour
};

} // namespace kvantolab
