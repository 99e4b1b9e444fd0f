/*
 * Shows a measured table above its plot and lets both be copied. ShowPrepared fills the widgets
 * from texts and a picture that are already made, reusing the table's cells, and keeps the
 * measurement; CopyTable builds its clipboard formats from that measurement, not from the cells.
 * The plot view does its own copying.
 */
#include "ui/messplatz/sn_tab.h"

#include "tables/measure/measure_tables.h"
#include "ui/clipboard_data.h"
#include "ui/messplatz/measure_plot_view.h"
#include "ui/messplatz/named_button.h"
#include "ui/messplatz/prepared_measurement.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvantolab {

TSnTab::TSnTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Neither the table nor the plot can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("T_sn"));
    table_->setAccessibleName(QStringLiteral("Tabelle S/N über N"));
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of going from cell to cell, so the keyboard reaches the
    // buttons.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(table_);

    plot_ = new TMeasurePlotView(MeasurePlot::SnOverBits, QStringLiteral("S/N über N"), this);
    plot_->setObjectName(QStringLiteral("D_sn"));
    splitter->addWidget(plot_);
    // Index 1 is the plot: it takes the extra height when the tab grows, while the table keeps
    // factor 0.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    auto* copyTable = NamedButton(QStringLiteral("Tabelle &kopieren"), QStringLiteral("B_tabelle"),
                                  QStringLiteral("Tabelle S/N über N kopieren"), this);
    auto* copyPlot =
        NamedButton(QStringLiteral("&Diagramm kopieren"), QStringLiteral("B_sndiagramm"),
                    QStringLiteral("Diagramm S/N über N kopieren"), this);
    buttons->addWidget(copyTable);
    buttons->addWidget(copyPlot);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(copyTable, &QPushButton::clicked, this, &TSnTab::CopyTable);
    // plot_ already exists here, so the button can be connected to it directly.
    connect(copyPlot, &QPushButton::clicked, plot_, &TMeasurePlotView::CopyToClipboard);
}

namespace {

// Puts `text` and `bold` into the cell, creating it if it is not there yet.
void SetCell(QTableWidget& table, int row, int column, const QString& text, bool bold) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // font() returns a copy, so a change takes effect only through setFont.
        QFont font = item->font();
        font.setBold(bold);
        item->setFont(font);
        table.setItem(row, column, item);
        return;
    }
    if (item->text() != text)
        item->setText(text);
    // Compared first, so that a refresh with the same values leaves the cell alone.
    if (item->font().bold() != bold) {
        QFont font = item->font();
        font.setBold(bold);
        item->setFont(font);
    }
}

} // namespace

void TSnTab::ShowPrepared(const PreparedMeasurement& prepared) {
    measurement_ = prepared.measurement;
    plot_->ShowPicture(prepared.measurement, prepared.snPlot);
    const SnTableTexts& texts = prepared.table;
    const int columns = int(texts.header.size());
    table_->setColumnCount(columns);
    // Shrinking deletes the surplus cells; growing leaves the new ones null until SetCell makes
    // them.
    table_->setRowCount(int(texts.rows.size()));
    for (int c = 0; c < columns; ++c) {
        const QString& title = texts.header[std::size_t(c)];
        QTableWidgetItem* item = table_->horizontalHeaderItem(c);
        if (item == nullptr || item->text() != title)
            table_->setHorizontalHeaderItem(c, new QTableWidgetItem(title));
    }
    // Row r is bold in full when offered[r] is true; offered needs an entry per row, and a row at
    // least as many cells as the header.
    for (int r = 0; r < int(texts.rows.size()); ++r)
        for (int c = 0; c < columns; ++c)
            SetCell(*table_, r, c, texts.rows[std::size_t(r)][std::size_t(c)],
                    texts.offered[std::size_t(r)]);
}

void TSnTab::CopyTable() const {
    if (!measurement_)
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(MakeSnTableTabSeparated(*measurement_)));
    data->setData(QString::fromLatin1(kSylkMimeType),
                  QByteArray::fromStdString(MakeSnTableSylk(*measurement_)));
    data->setData(QString::fromLatin1(kCsvMimeType),
                  QByteArray::fromStdString(MakeSnTableCsv(*measurement_)));
    // The clipboard takes ownership, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace kvantolab
