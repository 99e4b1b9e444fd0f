#include "ui/messplatz/sn_tab.h"

#include "figures/measure_tables.h"
#include "ui/clipboard_data.h"
#include "ui/messplatz/measure_plot_view.h"
#include "ui/messplatz/named_button.h"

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

namespace {

// A cell as the window shows it: decibels with two decimals, volts with four significant
// digits, the point as separator (as every number of the program).
QString ShownText(const TableCell& cell, bool decibels) {
    switch (cell.kind) {
    case TableCell::Kind::Text:
        return QString::fromStdString(cell.text);
    case TableCell::Kind::Whole:
        return QString::number(cell.whole);
    case TableCell::Kind::Real:
        break;
    }
    return decibels ? QString::number(double(cell.real), 'f', 2)
                    : QString::number(double(cell.real), 'g', 4);
}

} // namespace

TSnTab::TSnTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("T_sn"));
    table_->setAccessibleName(QStringLiteral("Tabelle S/N über N"));
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(table_);

    plot_ = new TMeasurePlotView(MeasurePlot::SnOverBits, QStringLiteral("S/N über N"), this);
    plot_->setObjectName(QStringLiteral("D_sn"));
    splitter->addWidget(plot_);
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
    connect(copyPlot, &QPushButton::clicked, plot_, &TMeasurePlotView::CopyToClipboard);
}

void TSnTab::ShowMeasurement(const SharedMeasurement& measurement) {
    measurement_ = measurement;
    plot_->ShowMeasurement(measurement);
    const std::vector<TableRow> rows = MakeSnTableRows(*measurement);
    const TableRow& header = rows.front();
    table_->setColumnCount(int(header.size()));
    table_->setRowCount(int(rows.size()) - 1);
    for (int c = 0; c < int(header.size()); ++c)
        table_->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromStdString(header[std::size_t(c)].text)));
    for (int r = 0; r + 1 < int(rows.size()); ++r) {
        const bool offered = measurement->table[std::size_t(r)].offered;
        for (int c = 0; c < int(header.size()); ++c) {
            const bool decibels = header[std::size_t(c)].text.find("dB") != std::string::npos;
            auto* item =
                new QTableWidgetItem(ShownText(rows[std::size_t(r) + 1][std::size_t(c)], decibels));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont font = item->font();
            font.setBold(offered);
            item->setFont(font);
            table_->setItem(r, c, item);
        }
    }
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
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace kvantolab
