/*
 * Builds the controls, figures and views of the sampling tab and connects them to the outside
 * through signals; nothing is computed or played here. A change of a setting emits
 * settingsChanged, Settings reads the controls into one structure, and ShowPrepared puts a
 * finished result into the labels, plots and code table. The result is kept for copying the table.
 * The constructor depends on its order: the Make methods set the member pointers that the
 * connections at its end use, and the copy row is built before the views it copies from.
 */
#include "ui/messplatz/sampling_tab.h"

#include "model/admissible_values.h"
#include "model/sampling_rates.h"
#include "tables/measure/sampling_tables.h"
#include "tables/option_choices.h"
#include "ui/clipboard_data.h"
#include "ui/messplatz/named_button.h"
#include "ui/messplatz/sampling_frequency_field.h"
#include "ui/messplatz/sampling_plot_view.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvantolab {

namespace {

// Room for "88.888" in the field, as the window's field of f has.
constexpr int kFieldCharacters = 8;
// The tab's margins left and right: narrower than the style's, so that at the window's opening
// width of 800 pixels the plot's 760 are shown at their own size, not scaled down.
constexpr int kSideMargin = 4;

// The label of a field or list. Qt on Linux names a list by its selected item and lets screen
// readers name it through the label that points to it; the label carries the control's name, as
// the main window's labels do.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Copied at this moment, so the control must have its accessible name before the label is
    // made.
    label->setAccessibleName(buddy->accessibleName());
    return label;
}

QLabel* UnitLabel(const QString& unit, QWidget* parent) {
    return new QLabel(unit, parent);
}

QLabel* FigureLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QCheckBox* Switch(const QString& text, const QString& name, const QString& accessible,
                  QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    return box;
}

void SetLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

TSamplingTab::TSamplingTab(QWidget* parent) : QWidget(parent) {
    alias_ = FigureLabel(QStringLiteral("L_alias"), this);
    theorem_ = FigureLabel(QStringLiteral("L_theorem"), this);
    dataRate_ = FigureLabel(QStringLiteral("L_datenrate"), this);
    amount_ = FigureLabel(QStringLiteral("L_datenmenge"), this);

    auto* layout = new QVBoxLayout(this);
    const QMargins margins = layout->contentsMargins();
    // The style's margins at top and bottom stay; left and right take 4 pixels each, 8 of the
    // width together.
    layout->setContentsMargins(kSideMargin, margins.top(), kSideMargin, margins.bottom());
    auto* grid = new QGridLayout;
    // The four rows of controls share grid lines with the four figures, so row 0 stands level with
    // alias_.
    grid->addLayout(MakeSettingsRow(), 0, 0);
    grid->addLayout(MakeSwitchRow(), 1, 0);
    grid->addLayout(MakeSoundRow(), 2, 0);
    grid->addLayout(MakeCopyRow(), 3, 0);
    grid->addWidget(alias_, 0, 1);
    grid->addWidget(theorem_, 1, 1);
    grid->addWidget(dataRate_, 2, 1);
    grid->addWidget(amount_, 3, 1);
    // Extra width goes to the controls' column, which keeps the figures at the right edge.
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeViews(), 1);

    // Only now do the control pointers have values: the Make methods above set them, and
    // connecting earlier would read uninitialised members.
    connect(frequency_, &TSamplingFrequencyField::frequencyTyped, this,
            &TSamplingTab::settingsChanged);
    for (QComboBox* list : {rate_, timeRange_})
        connect(list, &QComboBox::currentIndexChanged, this, &TSamplingTab::settingsChanged);
    for (QCheckBox* box : {filter_, quantised_})
        connect(box, &QCheckBox::toggled, this, &TSamplingTab::settingsChanged);
    // clicked carries a bool, so a lambda supplies the source instead.
    connect(original_, &QPushButton::clicked, this,
            [this] { emit playRequested(measure::SamplingSource::Original); });
    connect(sampled_, &QPushButton::clicked, this,
            [this] { emit playRequested(measure::SamplingSource::Sampled); });
    connect(stop_, &QPushButton::clicked, this, &TSamplingTab::stopRequested);
    connect(loop_, &QCheckBox::toggled, this, &TSamplingTab::loopChanged);
}

QLayout* TSamplingTab::MakeSettingsRow() {
    auto* row = new QHBoxLayout;
    frequency_ = new TSamplingFrequencyField(this);
    frequency_->setObjectName(QStringLiteral("E_abtf"));
    frequency_->setAccessibleName(QStringLiteral("Signalfrequenz f in kHz"));
    // Eight times the width of an 8: with digits 7 pixels wide the field gets 56, its frame
    // included.
    frequency_->setFixedWidth(frequency_->fontMetrics().horizontalAdvance(QLatin1Char('8')) *
                              kFieldCharacters);
    rate_ = new QComboBox(this);
    rate_->setObjectName(QStringLiteral("CB_fabt"));
    rate_->setAccessibleName(QStringLiteral("Abtastfrequenz f_abt in kHz"));
    // Items go in the order of the rates, since Settings passes the bare index on as rateItem.
    for (const SamplingRate& rate : kSamplingRates)
        rate_->addItem(QString::fromLatin1(rate.text));
    rate_->setCurrentIndex(kDefaultSamplingRateItem);
    timeRange_ = new QComboBox(this);
    timeRange_->setObjectName(QStringLiteral("CB_abttmax"));
    timeRange_->setAccessibleName(QStringLiteral("Zeitbereich t max in ms"));
    // The item number serves as timeRangeItem too, so no item may be skipped or sorted here.
    for (int item = 0; item < kTimeRangeItemCount; ++item)
        timeRange_->addItem(QString::fromStdString(TimeRangeItemText(item)));
    timeRange_->setCurrentIndex(kDefaultSamplingTimeRangeItem);

    // The letters marked with & differ across the tab's labels, switches, buttons and pages; a
    // letter used twice would make its Alt shortcut ambiguous.
    row->addWidget(BuddyLabel(QStringLiteral("&f ="), frequency_, this));
    row->addWidget(frequency_);
    row->addWidget(UnitLabel(QStringLiteral("kHz"), this));
    row->addSpacing(12);
    row->addWidget(BuddyLabel(QStringLiteral("f_a&bt ="), rate_, this));
    row->addWidget(rate_);
    row->addWidget(UnitLabel(QStringLiteral("kHz"), this));
    row->addSpacing(12);
    row->addWidget(BuddyLabel(QStringLiteral("t ma&x ="), timeRange_, this));
    row->addWidget(timeRange_);
    row->addWidget(UnitLabel(QStringLiteral("ms"), this));
    row->addStretch();
    return row;
}

QLayout* TSamplingTab::MakeSwitchRow() {
    auto* row = new QHBoxLayout;
    filter_ = Switch(QStringLiteral("Anti-Aliasing-F&ilter"), QStringLiteral("CB_filter"),
                     QStringLiteral("Anti-Aliasing-Filter vor dem Abtaster"), this);
    quantised_ = Switch(QStringLiteral("mit &Quantisierung (N Bit des Wandlers)"),
                        QStringLiteral("CB_quantisierung"),
                        QStringLiteral("Abtastwerte mit N Bit des Wandlers quantisieren"), this);
    row->addWidget(filter_);
    row->addWidget(quantised_);
    row->addStretch();
    return row;
}

QLayout* TSamplingTab::MakeSoundRow() {
    auto* row = new QHBoxLayout;
    original_ = NamedButton(QStringLiteral("&Original"), QStringLiteral("B_original"),
                            QStringLiteral("Original abspielen"), this);
    sampled_ = NamedButton(QStringLiteral("Ab&getastet"), QStringLiteral("B_abgetastet"),
                           QStringLiteral("Abgetastetes Signal abspielen"), this);
    loop_ = Switch(QStringLiteral("&Wiederholen (Schleife)"), QStringLiteral("CB_abtschleife"),
                   QStringLiteral("Wiederholen in einer Schleife"), this);
    stop_ = NamedButton(QStringLiteral("S&topp"), QStringLiteral("B_abtstopp"),
                        QStringLiteral("Wiedergabe anhalten (Esc)"), this);
    stop_->setEnabled(false);
    // The casts give the list one element type, which cannot be deduced from buttons and a check
    // box mixed.
    for (QWidget* widget : {static_cast<QWidget*>(original_), static_cast<QWidget*>(sampled_),
                            static_cast<QWidget*>(loop_), static_cast<QWidget*>(stop_)})
        row->addWidget(widget);
    row->addStretch();
    return row;
}

QLayout* TSamplingTab::MakeCopyRow() {
    auto* row = new QHBoxLayout;
    auto* table = NamedButton(QStringLiteral("Tabelle &kopieren"), QStringLiteral("B_codes"),
                              QStringLiteral("Tabelle der Codewörter kopieren"), this);
    auto* plot = NamedButton(QStringLiteral("&Diagramm kopieren"), QStringLiteral("B_abtdiagramm"),
                             QStringLiteral("Diagramm Abtastung kopieren"), this);
    auto* spectrum =
        NamedButton(QStringLiteral("Sp&ektrum kopieren"), QStringLiteral("B_abtspektrum"),
                    QStringLiteral("Spektrum der Abtastwerte kopieren"), this);
    for (QPushButton* button : {table, plot, spectrum})
        row->addWidget(button);
    row->addStretch();
    connect(table, &QPushButton::clicked, this, &TSamplingTab::CopyTable);
    // plot_ is read at the click, not here: MakeViews has not run yet when this row is built, so
    // connecting to plot_ directly would use an unset pointer. The same holds for spectrum_.
    connect(plot, &QPushButton::clicked, this, [this] { plot_->CopyToClipboard(); });
    connect(spectrum, &QPushButton::clicked, this, [this] { spectrum_->CopyToClipboard(); });
    return row;
}

QWidget* TSamplingTab::MakeViews() {
    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("Ansichten"));
    views_->setAccessibleName(QStringLiteral("Ansichten der Abtastung"));
    views_->setDocumentMode(true);
    plot_ = new TSamplingPlotView(SamplingPlot::Signal, QStringLiteral("Abtastung"), views_);
    plot_->setObjectName(QStringLiteral("D_abtastung"));
    spectrum_ = new TSamplingPlotView(SamplingPlot::Spectrum,
                                      QStringLiteral("Spektrum der Abtastwerte"), views_);
    spectrum_->setObjectName(QStringLiteral("D_abtspektrum"));

    auto* codePage = new QWidget(views_);
    auto* codeLayout = new QVBoxLayout(codePage);
    codeLayout->setContentsMargins(0, 4, 0, 0);
    codeLegend_ = new QLabel(codePage);
    codeLegend_->setObjectName(QStringLiteral("L_codes"));
    // Without wrapping, a long legend would widen the page's minimum size.
    codeLegend_->setWordWrap(true);
    codes_ = new QTableWidget(codePage);
    codes_->setObjectName(QStringLiteral("T_codes"));
    codes_->setAccessibleName(QStringLiteral("Tabelle der Codewörter"));
    codes_->verticalHeader()->setVisible(false);
    codes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise the Tab key would walk through the cells and hold the keyboard in the table.
    codes_->setTabKeyNavigation(false);
    codes_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    codeLayout->addWidget(codeLegend_);
    codeLayout->addWidget(codes_, 1);

    views_->addTab(plot_, QStringLiteral("&Zeitverlauf"));
    views_->addTab(spectrum_, QStringLiteral("Spektr&um"));
    views_->addTab(codePage, QStringLiteral("&Codewörter"));
    return views_;
}

QPushButton* TSamplingTab::playButton(measure::SamplingSource source) const {
    // Any source other than Original gets the sampled button.
    return source == measure::SamplingSource::Original ? original_ : sampled_;
}

measure::SamplingSettings TSamplingTab::Settings(Real windowFreqHz) const {
    measure::SamplingSettings settings;
    // The typed value wins; windowFreqHz counts only until one was accepted. A text still being
    // edited is not read, so a caller that wants it must have Judge run first.
    settings.freqHz = frequency_->Hz(windowFreqHz);
    settings.rateItem = rate_->currentIndex();
    settings.timeRangeItem = timeRange_->currentIndex();
    settings.antiAlias = filter_->isChecked();
    settings.quantised = quantised_->isChecked();
    return settings;
}

void TSamplingTab::FollowWindowFrequency(Real windowFreqHz) {
    frequency_->Follow(windowFreqHz);
}

bool TSamplingTab::Looping() const {
    return loop_->isChecked();
}

void TSamplingTab::ShowPrepared(const PreparedSampling& prepared) {
    // Kept with the display, so that CopyTable gives the code words shown and not those of a newer
    // computation still running.
    result_ = prepared.result;
    SetLabel(alias_, prepared.alias);
    SetLabel(theorem_, prepared.theorem);
    SetLabel(dataRate_, prepared.rate);
    SetLabel(amount_, prepared.amount);
    // Alias and theorem text joined by a comma describe both plots to a screen reader, which
    // cannot read the pictures.
    const QString figures = prepared.alias + QStringLiteral(", ") + prepared.theorem;
    // Result and picture go together, so that a later copy renders the same data that is on
    // screen.
    plot_->ShowPicture(prepared.result, prepared.plot, figures);
    spectrum_->ShowPicture(prepared.result, prepared.spectrum, figures);
    ShowCodeWords(prepared);
}

void TSamplingTab::ShowCodeWords(const PreparedSampling& prepared) {
    codeLegend_->setText(prepared.codeLegend);
    codes_->setAccessibleDescription(prepared.codeLegend);
    const int columns = int(prepared.codeHeader.size());
    // Set before any cell is touched: a smaller count deletes the surplus items, a larger one
    // leaves the new places null. From 8 columns to 10, items 8 and 9 are null below.
    codes_->setColumnCount(columns);
    codes_->setRowCount(int(prepared.codeRows.size()));
    for (int c = 0; c < columns; ++c) {
        const QString& title = prepared.codeHeader[std::size_t(c)];
        QTableWidgetItem* item = codes_->horizontalHeaderItem(c);
        // A new item replaces the old header, which the table deletes; an equal title is left
        // alone.
        if (item == nullptr || item->text() != title)
            codes_->setHorizontalHeaderItem(c, new QTableWidgetItem(title));
    }
    for (int r = 0; r < int(prepared.codeRows.size()); ++r) {
        for (int c = 0; c < columns; ++c) {
            // Indexed by the header's column count, so a row must have at least that many cells.
            const QString& text = prepared.codeRows[std::size_t(r)][std::size_t(c)];
            QTableWidgetItem* item = codes_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem(text);
                // Set once, as a reused item keeps its alignment.
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                codes_->setItem(r, c, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    }
}

void TSamplingTab::ShowPlaying(bool playing) {
    // Touches only the stop button, so the play buttons are left as they are.
    stop_->setEnabled(playing);
}

void TSamplingTab::CopyTable() const {
    if (!result_)
        return;
    auto data = std::make_unique<QMimeData>();
    // One set of code words in three formats, so that the pasting program can take the one it
    // knows best; plain text gets the tab-separated form.
    data->setText(QString::fromStdString(MakeCodeWordsTabSeparated(result_->codeWords)));
    data->setData(QString::fromLatin1(kSylkMimeType),
                  QByteArray::fromStdString(MakeCodeWordsSylk(result_->codeWords)));
    data->setData(QString::fromLatin1(kCsvMimeType),
                  QByteArray::fromStdString(MakeCodeWordsCsv(result_->codeWords)));
    // setMimeData takes ownership, so the pointer must be released, or the data would be deleted
    // twice.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace kvantolab
