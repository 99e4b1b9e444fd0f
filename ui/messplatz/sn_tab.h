#pragma once

#include "ui/messplatz/measurement_worker.h"

#include <QWidget>

class QTableWidget;

namespace kvantolab {

class TMeasurePlotView;

// The tab "S/N über N": the table for N = 2 ... 24 (the resolutions of the window's list in
// bold and marked "ja") and the plot, each with a button that copies it.
class TSnTab : public QWidget {
    Q_OBJECT
public:
    explicit TSnTab(QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    TMeasurePlotView* plot() const { return plot_; }

    // Takes over the prepared plot and texts; cells already there only get their new text.
    void ShowPrepared(const PreparedMeasurement& prepared);
    // The table as "Werte kopieren" puts tables on the clipboard: tab-separated text with a
    // decimal comma, SYLK and the exact CSV.
    void CopyTable() const;

private:
    QTableWidget* table_;
    TMeasurePlotView* plot_;
    SharedMeasurement measurement_;
};

} // namespace kvantolab
