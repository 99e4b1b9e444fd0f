/*
 * Builds the page for listening to the signal, its quantised form and the error, and translates
 * its controls into Qt signals. It plays nothing itself: a click only emits a request, and the
 * Show methods bring the outcome back into the Stop button, the boost label and the problem line.
 * The wanted boost and the loop state are not stored but read from the controls when asked for.
 */
#include "ui/messplatz/listen_tab.h"

#include "tables/measure/shown_texts.h"
#include "ui/messplatz/named_button.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvantolab {

TListenTab::TListenTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);

    auto* sources = new QGroupBox(QStringLiteral("Abspielen (1,5 s)"), this);
    auto* sourceRow = new QHBoxLayout(sources);
    signal_ = NamedButton(QStringLiteral("&Signal"), QStringLiteral("B_signal"),
                          QStringLiteral("Signal abspielen"), sources);
    quantised_ = NamedButton(QStringLiteral("&Quantisiertes Signal"), QStringLiteral("B_quant"),
                             QStringLiteral("Quantisiertes Signal abspielen"), sources);
    error_ = NamedButton(QStringLiteral("&Fehler"), QStringLiteral("B_fehler"),
                         QStringLiteral("Quantisierungsfehler abspielen"), sources);
    for (QPushButton* button : {signal_, quantised_, error_})
        sourceRow->addWidget(button);
    layout->addWidget(sources);

    auto* controlRow = new QHBoxLayout;
    loop_ = new QCheckBox(QStringLiteral("&Wiederholen (Schleife)"), this);
    loop_->setObjectName(QStringLiteral("CB_schleife"));
    loop_->setAccessibleName(QStringLiteral("Wiederholen in einer Schleife"));
    stop_ = NamedButton(QStringLiteral("S&topp"), QStringLiteral("B_stopp"),
                        QStringLiteral("Wiedergabe anhalten (Esc)"), this);
    // Nothing plays yet; ShowPlaying enables it.
    stop_->setEnabled(false);
    controlRow->addWidget(loop_);
    controlRow->addStretch();
    controlRow->addWidget(stop_);
    layout->addLayout(controlRow);

    auto* boostBox = new QGroupBox(QStringLiteral("Verstärkung nur des Fehlers"), this);
    auto* boostRow = new QHBoxLayout(boostBox);
    boost_ = new QButtonGroup(this);
    const int steps[] = {0, 20, 40};
    for (int db : steps) {
        // The ampersand stands before the first digit, so the shortcuts are 0, 2 and 4 and do not
        // collide: 20 gives "+&20 dB".
        const QString text = db == 0 ? QStringLiteral("&0 dB") : QStringLiteral("+&%1 dB").arg(db);
        auto* option = new QRadioButton(text, boostBox);
        option->setObjectName(QStringLiteral("RB_boost%1").arg(db));
        option->setAccessibleName(QStringLiteral("Fehler um %1 dB verstärken").arg(db));
        option->setChecked(db == 0);
        // The decibel value serves as the button's id, which RequestedBoostDb reads back: with +20
        // dB chosen, checkedId() is 20. The group is exclusive and starts with 0 dB checked, so a
        // click cannot leave it without a choice.
        boost_->addButton(option, db);
        boostRow->addWidget(option);
    }
    boostRow->addStretch();
    layout->addWidget(boostBox);
    applied_ = new QLabel(boostBox);
    applied_->setObjectName(QStringLiteral("L_boost"));
    boostRow->addWidget(applied_);

    soundLine_ = new QLabel(this);
    soundLine_->setObjectName(QStringLiteral("L_ton"));
    soundLine_->setWordWrap(true);
    // Hidden while there is no problem to tell; ShowSoundProblem shows it with a text and hides it
    // again with an empty one.
    soundLine_->setVisible(false);
    layout->addWidget(soundLine_);
    layout->addStretch();

    connect(signal_, &QPushButton::clicked, this,
            [this] { emit playRequested(measure::SoundSource::Signal); });
    connect(quantised_, &QPushButton::clicked, this,
            [this] { emit playRequested(measure::SoundSource::Quantised); });
    connect(error_, &QPushButton::clicked, this,
            [this] { emit playRequested(measure::SoundSource::Error); });
    connect(stop_, &QPushButton::clicked, this, &TListenTab::stopRequested);
    connect(loop_, &QCheckBox::toggled, this, &TListenTab::loopChanged);
    // idClicked comes from a user's click, not from setChecked in code. The id is dropped; a
    // receiver can ask RequestedBoostDb for the new value.
    connect(boost_, &QButtonGroup::idClicked, this, [this] { emit boostChanged(); });
    // Needs applied_ to exist; the 0 goes unused because ready is false, and the label shows the
    // waiting text.
    ShowAppliedBoost(0, false);
}

QPushButton* TListenTab::playButton(measure::SoundSource source) const {
    switch (source) {
    case measure::SoundSource::Signal:
        return signal_;
    case measure::SoundSource::Quantised:
        return quantised_;
    case measure::SoundSource::Error:
        // Leaves the switch so that the function returns a button on every path.
        break;
    }
    return error_;
}

Real TListenTab::RequestedBoostDb() const {
    return Real(boost_->checkedId());
}

bool TListenTab::Looping() const {
    return loop_->isChecked();
}

void TListenTab::ShowAppliedBoost(Real appliedDb, bool ready) {
    const QString text = ready ? QString::fromStdString(AppliedBoostText(appliedDb))
                               : QStringLiteral("angewandt: …");
    applied_->setText(text);
    // Set anew with each text, so that a screen reader hears the current value together with what
    // it refers to.
    applied_->setAccessibleName(QStringLiteral("Verstärkung des Fehlers ") + text);
}

void TListenTab::ShowSoundProblem(const QString& problem) {
    soundLine_->setText(problem);
    soundLine_->setVisible(!problem.isEmpty());
}

void TListenTab::ShowPlaying(bool playing) {
    stop_->setEnabled(playing);
}

} // namespace kvantolab
