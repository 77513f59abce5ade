#include "timeouts.h"

#include "consolewindow.h"
#include "gamecontext.h"

Timeouts::Timeouts(GameContext &game)
    : QObject(game.consoleWindow), m_game(game) {}

void Timeouts::call(Side side) {
    // The guard keeps the clock's own stop signal quiet; the timeout signal follows.
    if (m_game.model.match().gameClock.pauseOffered) m_game.hornGuard->setEnabled(true);
    if (m_game.model.timeout(side)) {
        // The clock stopped as by its button: the match tab in front.
        m_game.consoleWindow->selectTab(1);
        m_game.consoleWindow->bringToFront(m_game.consoleWindow->matchPanel);
    }
    m_game.sounds.pauseSignal();
    m_game.focusStartButton();
}
