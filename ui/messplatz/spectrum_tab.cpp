/*
 * Builds the spectrum page, with the plot taking the spare height above a row of dither options,
 * window name and copy button, and fills it from prepared measurements. A click on an option only
 * emits ditherChanged without a value; the receiver reads the choice through Dither(). Results
 * come back separately through ShowPrepared, which leaves the dither choice untouched.
 */
#include "ui/messplatz/spectrum_tab.h"

#include "tables/measure/shown_texts.h"
#include "ui/messplatz/measure_plot_view.h"
#include "ui/messplatz/named_button.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvantolab {

namespace {

struct DitherItem {
    measure::DitherKind kind;
    const char* text;
    // Spoken separately, because the visible text carries the "&" of its shortcut key and symbols
    // such as "±dU/2".
    const char* accessible;
};

constexpr DitherItem kDitherItems[] = {
    {measure::DitherKind::None, "&keiner", "Kein Dither"},
    {measure::DitherKind::Rectangular, "&rechteckig (±dU/2)", "Rechteckiger Dither"},
    {measure::DitherKind::Triangular, "dr&eieckig (±dU)", "Dreieckiger Dither"},
};

} // namespace

TSpectrumTab::TSpectrumTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    plot_ = new TMeasurePlotView(MeasurePlot::Spectrum, QStringLiteral("Spektrum"), this);
    plot_->setObjectName(QStringLiteral("D_spektrum"));
    layout->addWidget(plot_, 1);

    auto* row = new QHBoxLayout;
    windowName_ = new QLabel(this);
    windowName_->setObjectName(QStringLiteral("L_fenster"));
    auto* ditherBox = new QGroupBox(QStringLiteral("Dither (auch für Tabelle und Ton)"), this);
    auto* ditherRow = new QHBoxLayout(ditherBox);
    dither_ = new QButtonGroup(this);
    for (const DitherItem& item : kDitherItems) {
        auto* option = new QRadioButton(QString::fromUtf8(item.text), ditherBox);
        option->setObjectName(QStringLiteral("RB_dither%1").arg(int(item.kind)));
        option->setAccessibleName(QString::fromUtf8(item.accessible));
        // One option is checked from the start and the exclusive group keeps it so; with none
        // checked, checkedId() would be -1 and Dither() would return no valid kind.
        option->setChecked(item.kind == measure::DitherKind::None);
        // The enum value serves as the button's id, which lets Dither() cast checkedId() straight
        // back.
        dither_->addButton(option, int(item.kind));
        ditherRow->addWidget(option);
    }
    row->addWidget(ditherBox);
    row->addStretch();
    row->addWidget(windowName_);
    auto* copyPlot =
        NamedButton(QStringLiteral("&Diagramm kopieren"), QStringLiteral("B_spdiagramm"),
                    QStringLiteral("Diagramm Spektrum kopieren"), this);
    row->addWidget(copyPlot);
    layout->addLayout(row);

    // idClicked follows clicks only, so checking an option from the program emits nothing; a click
    // on the option already checked does emit.
    connect(dither_, &QButtonGroup::idClicked, this, [this] { emit ditherChanged(); });
    connect(copyPlot, &QPushButton::clicked, plot_, &TMeasurePlotView::CopyToClipboard);
}

measure::DitherKind TSpectrumTab::Dither() const {
    return static_cast<measure::DitherKind>(dither_->checkedId());
}

void TSpectrumTab::ShowPrepared(const PreparedMeasurement& prepared) {
    plot_->ShowPicture(prepared.measurement, prepared.spectrumPlot);
    // The measurement is dereferenced here, so prepared has to hold one.
    const QString text = QString::fromStdString(WindowFunctionText(*prepared.measurement));
    windowName_->setText(text);
    windowName_->setAccessibleName(text);
}

} // namespace kvantolab
