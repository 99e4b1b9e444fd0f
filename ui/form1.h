#pragma once

#include "model/entry_check.h"
#include "model/signal_model.h"
#include "plot/canvas.h"
#include "plot/diagram.h"
#include "plot/qt_canvas.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QMouseEvent;
class QPushButton;

namespace kvantolab {

class TCheckBox;
class TDiagramMenu;
class TDropDownList;
class TEntryField;
class TLabel;
class TPanel;
class TRadioGroup;

// The main window: its controls, the one model of the run, and the handlers that translate the
// controls into model calls and back. The diagram is painted on the client area.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    const TSignalModel& model() const { return model_; }
    const CanvasState& surface() const { return surface_; }
    // The context menu of the diagram.
    TDiagramMenu* diagramMenu() const { return diagramMenu_; }

    // Controls, named as in the layout (each also carries its name as objectName).
    TPanel* P_ut;
    TPanel* P_abtast;
    TPanel* P_ad;
    TPanel* P_wahl;
    TPanel* P_tmin;
    TPanel* P_tmax;
    QPushButton* B_ende;

    TEntryField* E_u0;
    TEntryField* E_us;
    TEntryField* E_f;
    TEntryField* E_phi;
    TDropDownList* CB_tmax;

    TRadioGroup* RG_unibip;
    TEntryField* E_umax;
    TLabel* L_umin;
    TPanel* P_ueber;
    TLabel* L_aufl;
    TDropDownList* CB_nbit;
    TDropDownList* CB_n;
    TLabel* L_stufe;
    TLabel* L_duq;

    TCheckBox* CB_1;
    TCheckBox* CB_2;
    TCheckBox* CB_3;
    TCheckBox* CB_4;
    TCheckBox* CB_quant1;
    TCheckBox* CB_quant2;
    TCheckBox* CB_tabt;
    TCheckBox* CB_udisk;
    TLabel* L_qrast;
    TLabel* L_ueff;
    TLabel* L_uqeff;
    TLabel* L_sn1;
    TLabel* L_sn2;
    TLabel* L_sn3;

    // The controls that take the focus, in the order of Tab and Enter.
    std::vector<QWidget*> TabRing() const;

signals:
    // A redraw has brought the model and the controls up to date and asked for a repaint.
    void redrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildSignalPanel();
    void BuildSamplingPanel();
    void BuildConverterPanel();
    void BuildSelectionPanel();
    void ConnectHandlers();

    void FormCreate();
    void FormPaint();
    void B_endeClick();

    // Derives the converter values and shows them.
    void UpdateConverterValues();
    // Shows the converter values; a redraw leaves a U max that is being edited alone.
    void ShowConverterTexts(bool fromRedraw);
    GridSwitches Grids() const;
    // Recomputes the model, brings every control that depends on it up to date and repaints.
    void Redraw();

    // Entry fields.
    bool E_Exit(TEntryField* field);
    void E_KeyPress(TEntryField* field);
    void E_Click(TEntryField* field);
    void E_FocusLost(TEntryField* field, Qt::FocusReason reason);
    bool CheckEntry(TEntryField* field, EntryField which);
    void GiveFocusTo(TEntryField* field);
    TEntryField* EditedField() const;
    QWidget* ClickFocusTaker(QWidget* pressed) const;
    bool JudgeBeforePress(QMouseEvent* event);

    // Selection controls.
    void CB_Click();
    void CB_tabtClick();
    void CB_udiskClick();
    void CB_nbitClick();
    void CB_nClick();
    void RG_unibipClick();
    void CB_tmaxChange();
    void ShowResolutionNotice();
    void ShowLevelGridControls();

    TSignalModel model_;
    TDiagramMenu* diagramMenu_ = nullptr;
    CanvasState surface_;
    QtCanvasCache canvasCache_;
    // A field whose departure was judged before the focus moved: its focus-out is not judged
    // again.
    QPointer<TEntryField> judgedDeparture_;
    // A press that was refused: its release (and a double click) is dropped as well.
    bool dropRelease_ = false;
    bool closing_ = false;
};

} // namespace kvantolab
