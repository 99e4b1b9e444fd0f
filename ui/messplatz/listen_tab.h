#pragma once

#include "measure/sound_clips.h"
#include "model/real.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace kvantolab {

// The tab "Hören": three play buttons, the loop switch, "Stopp", the error's boost with the
// boost actually applied, and the line that says when there is no sound.
class TListenTab : public QWidget {
    Q_OBJECT
public:
    explicit TListenTab(QWidget* parent = nullptr);

    QPushButton* playButton(measure::SoundSource source) const;
    QPushButton* stopButton() const { return stop_; }
    QCheckBox* loopSwitch() const { return loop_; }
    QLabel* soundLine() const { return soundLine_; }
    Real RequestedBoostDb() const;
    bool Looping() const;

    void ShowAppliedBoost(Real appliedDb, bool ready);
    void ShowSoundProblem(const QString& problem);
    void ShowPlaying(bool playing);

signals:
    void playRequested(kvantolab::measure::SoundSource source);
    void stopRequested();
    void loopChanged(bool loop);
    void boostChanged();

private:
    QPushButton* signal_;
    QPushButton* quantised_;
    QPushButton* error_;
    QCheckBox* loop_;
    QPushButton* stop_;
    QButtonGroup* boost_;
    QLabel* applied_;
    QLabel* soundLine_;
};

} // namespace kvantolab
