#include "timeouts.h"

#include "consolewindow.h"
#include "counts.h"
#include "ends.h"
#include "figures.h"
#include "gameclock.h"
#include "gamecontext.h"

Timeouts::Timeouts(GameContext &game, GameClockControl &clock, Ends &ends, Figures &figures)
    : QObject(game.consoleWindow), m_game(game), m_clock(clock), m_ends(ends), m_figures(figures) {}

void Timeouts::call(int side) {
    MatchState &s = m_game.state;
    if (side == 0) {
        counts::plus(s.timeoutsA, 1);
        m_ends.arrowTowardA();
    } else {
        counts::plus(s.timeoutsB, 1);
        m_ends.arrowTowardB();
    }
    m_figures.showTimeouts();
    if (m_clock.pauseOffered()) {
        // The guard keeps the clock's own stop signal quiet; the timeout signal follows.
        m_game.hornGuard->setEnabled(true);
        m_clock.startOrPause();
    }
    m_game.sounds.pauseSignal();
    m_game.focusStartButton();
}

void Timeouts::takeBack(int side) {
    counts::minusOne(side == 0 ? m_game.state.timeoutsA : m_game.state.timeoutsB);
    m_figures.showTeamFouls();
    m_figures.showTimeouts();
    m_game.focusStartButton();
}
