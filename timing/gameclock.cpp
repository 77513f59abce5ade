/*
 * Passes the operator's clock actions to the match model and turns the model's changes into
 * signals and sounds. It keeps no time itself: state and text are read from the model at each
 * call, and only the last announced text is remembered.
 */
#include "gameclock.h"

#include "clockkeeper.h"
#include "clocktext.h"
#include "gamecontext.h"

#include <utility>


GameClockControl::GameClockControl(GameContext &game, ClockKeeper &keeper)
    : QObject(&game.model), m_game(game), m_keeper(keeper) {
    connect(&game.model, &MatchModel::changed, this, [this](Aspects changed) {
        if (!(changed & Aspect::Clock)) return;
        const QString text = shown();
        // The new text is stored as it is compared, so a clock change that leaves the text the
        // same emits nothing.
        if (text != std::exchange(m_shown, text)) emit displayed(text);
    });
    connect(&game.model, &MatchModel::periodStarted, this, &GameClockControl::periodStarted);
    connect(&game.model, &MatchModel::periodEnded, this, [this] {
        m_game.sounds.periodEnd();
        emit periodEnded();
    });
}

bool GameClockControl::running() const {
    return m_game.model.match().gameClock.running;
}

bool GameClockControl::pauseOffered() const {
    return m_game.model.match().gameClock.pauseOffered;
}

QString GameClockControl::shown() const {
    const GameClock &g = m_game.model.match().gameClock;
    return clocktext::gameText({g.seconds(), g.tenthDigit()});
}

void GameClockControl::startOrPause() {
    if (!m_game.model.startOrPauseClock()) return;
    if (!m_game.hornGuard->isEnabled()) m_game.sounds.clockStartStop();
    emit toggled();
}

void GameClockControl::correct(int seconds) {
    // Read before the model is changed, as the old text cannot be recovered afterwards.
    const QString before = shown();
    m_game.model.setGameClock(seconds);
    emit corrected(before, shown());
}
