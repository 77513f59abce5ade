/*
 * Links the model's period end to the setting up of the next period through a delay timer, and
 * passes on the operator's own choice of period.
 */
#include "periods.h"

#include "gamecontext.h"
#include "periodtext.h"

Periods::Periods(GameContext &game) : QObject(&game.model), m_game(game) {
    periodEndTimer = game.time.createTimer(this, 5000, true);
    connect(periodEndTimer, &Timer::timeout, this, [this] {
        // Switched off first, so the delay stays idle until another periodEnded enables it.
        periodEndTimer->setEnabled(false);
        m_game.model.nextPeriod();
    });
    connect(&game.model, &MatchModel::periodEnded, this, [this] { periodEndTimer->setEnabled(true); });
    connect(&game.model, &MatchModel::nextPeriodSet, this, &Periods::nextPeriodSet);
}

QString Periods::periodText(int period) {
    return periodtext::text(period);
}

QString Periods::currentText() const {
    return periodtext::currentText(m_game.model.match());
}

void Periods::periodChosen(int period) {
    m_game.model.choosePeriod(period);
    m_game.focusStartButton();
}
