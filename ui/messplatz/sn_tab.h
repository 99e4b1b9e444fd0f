#pragma once

#include "measure/sn_table.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QTableWidget;

namespace kvantolab {

class TPlotArea;

// The tab "S/N über N": the table for N = 2 ... 24 (the resolutions of the window's list marked)
// and the plot, each with a button that copies it.
class TSnTab : public QWidget {
    Q_OBJECT
public:
    explicit TSnTab(QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    QWidget* plot() const;

    void ShowTable(const std::vector<measure::SnRow>& rows);
    void CopyTable();
    void CopyPlot();

private:
    QTableWidget* table_;
    TPlotArea* plot_;
    std::vector<measure::SnRow> rows_;
};

} // namespace kvantolab
