#include "ui/messplatz/sn_tab.h"

#include "ui/clipboard_data.h"
#include "ui/messplatz/plot_area.h"
#include "ui/messplatz/plot_clipboard.h"
#include "ui/messplatz/sn_table_text.h"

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

    const QStringList headings = SnTableHeadings();
    table_ = new QTableWidget(measure::kTableLastBits - measure::kTableFirstBits + 1,
                              int(headings.size()), this);
    table_->setObjectName(QStringLiteral("T_sn"));
    table_->setAccessibleName(QStringLiteral("Tabelle S/N über N"));
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(table_);

    plot_ = new TPlotArea(QStringLiteral("S/N über N"), this);
    plot_->setObjectName(QStringLiteral("D_sn"));
    splitter->addWidget(plot_);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    auto* copyTable = new QPushButton(QStringLiteral("Tabelle &kopieren"), this);
    copyTable->setObjectName(QStringLiteral("B_tabelle"));
    copyTable->setAccessibleName(QStringLiteral("Tabelle S/N über N kopieren"));
    auto* copyPlot = new QPushButton(QStringLiteral("&Diagramm kopieren"), this);
    copyPlot->setObjectName(QStringLiteral("B_sndiagramm"));
    copyPlot->setAccessibleName(QStringLiteral("Diagramm S/N über N kopieren"));
    buttons->addWidget(copyTable);
    buttons->addWidget(copyPlot);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(copyTable, &QPushButton::clicked, this, &TSnTab::CopyTable);
    connect(copyPlot, &QPushButton::clicked, this, &TSnTab::CopyPlot);
}

QWidget* TSnTab::plot() const {
    return plot_;
}

void TSnTab::ShowTable(const std::vector<measure::SnRow>& rows) {
    rows_ = rows;
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList texts = SnRowTexts(rows[std::size_t(r)]);
        for (int c = 0; c < int(texts.size()); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            item->setText(texts[c]);
            QFont font = item->font();
            font.setBold(rows[std::size_t(r)].offered);
            item->setFont(font);
        }
    }
}

void TSnTab::CopyTable() {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(SnTableTabSeparated(rows_)));
    data->setData(QString::fromLatin1(kCsvMimeType), QByteArray::fromStdString(SnTableCsv(rows_)));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TSnTab::CopyPlot() {
    CopyPlotPicture(*plot_);
}

} // namespace kvantolab
