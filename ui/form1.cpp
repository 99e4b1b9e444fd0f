#include "ui/form1.h"

#include "model/converter.h"
#include "plot/colours.h"
#include "plot/qt_canvas.h"
#include "plot/window_font.h"
#include "ui/diagram_menu.h"
#include "ui/accessible_names.h"
#include "ui/fixed_palette.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace kvantolab {

namespace {

const QString kTitle = QStringLiteral(
    "PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f * t + phi )      "
    "ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION 02.00 ");

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TForm1::TForm1() : QWidget(nullptr) {
    setObjectName(QStringLiteral("Form1"));
    setFont(LoadWindowFont());
    setPalette(FixedWindowPalette());
    setAutoFillBackground(true);

    BuildLayout();
    diagramMenu_ = new TDiagramMenu(this, model_, [this] {
        return DiagramOptions{model_.Selection, Grids(), true};
    });
    ApplyAccessibleNames(*this);
    ConnectHandlers();
    qApp->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // The controls go while the window is still whole: a field losing the focus on its way out
    // reaches E_FocusLost, which then leaves it alone.
    closing_ = true;
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TForm1::FormCreate() {
    QLocale::setDefault(QLocale::c());
    setWindowTitle(kTitle);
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
    UpdateConverterValues();
    Redraw();
    // The first control of the tab order has the focus when the window first shows.
    E_u0->setFocus(Qt::TabFocusReason);
    E_u0->selectAll();
}

void TForm1::paintEvent(QPaintEvent*) {
    FormPaint();
}

void TForm1::FormPaint() {
    QPainter painter(this);
    QtCanvas canvas(painter, surface_, font(), canvasCache_);
    kvantolab::Redraw(canvas, model_, Grids());
}

void TForm1::B_endeClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    closing_ = true;
    event->accept();
}

GridSwitches TForm1::Grids() const {
    return {CB_udisk->isChecked(), CB_tabt->isChecked()};
}

void TForm1::UpdateConverterValues() {
    kvantolab::UpdateConverterValues(model_);
    ShowConverterTexts(false);
}

void TForm1::ShowConverterTexts(bool fromRedraw) {
    const ConverterTexts texts = MakeConverterTexts(model_);
    // Text being typed into U max stays until the field is left.
    if (!fromRedraw || !E_umax->isModified())
        E_umax->setTextIfChanged(Text(texts.umax));
    L_stufe->setCaption(Text(texts.stepText));
    L_umin->setCaption(Text(texts.umin));
    L_duq->setCaption(Text(texts.duq));
}

void TForm1::Redraw() {
    PrepareDiagram(model_);
    ShowConverterTexts(true);
    P_ueber->setVisible(model_.Overdriven);
    const DiagramControls controls = DiagramControlsFor(model_, model_.Selection);
    if (controls.overdriveMarked)
        P_ueber->setColor(QColor(kOrange.r, kOrange.g, kOrange.b));
    P_tmin->move(kTminPanelPos.x, kTminPanelPos.y);
    P_tmin->setCaption(Text(controls.tminCaption));
    P_tmax->move(kTmaxPanelPos.x, kTmaxPanelPos.y);
    P_tmax->setCaption(Text(controls.tmaxCaption));
    if (controls.figuresShown) {
        L_uqeff->setCaption(Text(controls.uqeffCaption));
        L_uqeff->show();
        L_sn1->show();
        L_sn2->show();
        L_sn3->setCaption(Text(controls.sn3Caption));
        L_sn3->show();
        L_ueff->setCaption(Text(controls.ueffCaption));
        L_ueff->show();
    } else {
        for (TLabel* label : {L_uqeff, L_ueff, L_sn1, L_sn2, L_sn3})
            label->hide();
    }
    update();
    emit redrawn();
}

void TForm1::ConnectHandlers() {
    connect(B_ende, &QPushButton::clicked, this, &TForm1::B_endeClick);
    for (TEntryField* field : {E_u0, E_us, E_f, E_phi, E_umax}) {
        connect(field, &TEntryField::enterPressed, this, [this, field] { E_KeyPress(field); });
        connect(field, &TEntryField::clicked, this, [this, field] { E_Click(field); });
        connect(field, &TEntryField::focusLost, this,
                [this, field](Qt::FocusReason reason) { E_FocusLost(field, reason); });
    }
    for (TCheckBox* box : {CB_1, CB_2, CB_3, CB_4, CB_quant1, CB_quant2})
        connect(box, &QCheckBox::toggled, this, &TForm1::CB_Click);
    connect(P_wahl, &TPanel::clicked, this, &TForm1::CB_Click);
    connect(CB_tabt, &QCheckBox::toggled, this, &TForm1::CB_tabtClick);
    connect(CB_udisk, &QCheckBox::toggled, this, &TForm1::CB_udiskClick);
    connect(CB_nbit, &QComboBox::currentIndexChanged, this, &TForm1::CB_nbitClick);
    connect(CB_n, &QComboBox::currentIndexChanged, this, &TForm1::CB_nClick);
    connect(CB_tmax, &QComboBox::currentIndexChanged, this, &TForm1::CB_tmaxChange);
    connect(RG_unibip, &TRadioGroup::selectionMoved, this, &TForm1::RG_unibipClick);
}

} // namespace kvantolab
