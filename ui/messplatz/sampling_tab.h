#pragma once

#include "measure/sampling.h"
#include "ui/messplatz/prepared_sampling.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kvantolab {

class TSamplingFrequencyField;
class TSamplingPlotView;

// The tab "Abtastung": the tab's own f (the window's until one is typed), f_abt, t max and the
// two switches; the four figures; "Original" and "Abgetastet" with the loop switch and "Stopp";
// the copy buttons; and the plot, the spectrum and the code words, each on a page of its own.
class TSamplingTab : public QWidget {
    Q_OBJECT
public:
    explicit TSamplingTab(QWidget* parent = nullptr);

    TSamplingFrequencyField* frequencyField() const { return frequency_; }
    QComboBox* rateList() const { return rate_; }
    QComboBox* timeRangeList() const { return timeRange_; }
    QCheckBox* filterSwitch() const { return filter_; }
    QCheckBox* quantisationSwitch() const { return quantised_; }
    QPushButton* playButton(measure::SamplingSource source) const;
    QPushButton* stopButton() const { return stop_; }
    QCheckBox* loopSwitch() const { return loop_; }
    QLabel* aliasLabel() const { return alias_; }
    QLabel* theoremLabel() const { return theorem_; }
    QLabel* rateLabel() const { return dataRate_; }
    QLabel* amountLabel() const { return amount_; }
    QTabWidget* views() const { return views_; }
    TSamplingPlotView* plot() const { return plot_; }
    TSamplingPlotView* spectrumPlot() const { return spectrum_; }
    QTableWidget* codeTable() const { return codes_; }

    // The settings of a computation for the window's f.
    measure::SamplingSettings Settings(Real windowFreqHz) const;
    // Shows the window's f in the field while no value was typed there.
    void FollowWindowFrequency(Real windowFreqHz);
    bool Looping() const;

    void ShowPrepared(const PreparedSampling& prepared);
    void ShowPlaying(bool playing);
    // The code words as "Werte kopieren" puts tables on the clipboard.
    void CopyTable() const;

signals:
    void settingsChanged();
    void playRequested(kvantolab::measure::SamplingSource source);
    void stopRequested();
    void loopChanged(bool loop);

private:
    QLayout* MakeSettingsRow();
    QLayout* MakeSwitchRow();
    QLayout* MakeSoundRow();
    QLayout* MakeCopyRow();
    QWidget* MakeViews();
    void ShowCodeWords(const PreparedSampling& prepared);

    TSamplingFrequencyField* frequency_;
    QComboBox* rate_;
    QComboBox* timeRange_;
    QCheckBox* filter_;
    QCheckBox* quantised_;
    QPushButton* original_;
    QPushButton* sampled_;
    QCheckBox* loop_;
    QPushButton* stop_;
    QLabel* alias_;
    QLabel* theorem_;
    QLabel* dataRate_;
    QLabel* amount_;
    QTabWidget* views_;
    TSamplingPlotView* plot_;
    TSamplingPlotView* spectrum_;
    QLabel* codeLegend_;
    QTableWidget* codes_;
    SharedSampling result_;
};

} // namespace kvantolab
