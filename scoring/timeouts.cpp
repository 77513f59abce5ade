#include "timeouts.h"

#include "gamecontext.h"

Timeouts::Timeouts(GameContext &game)
    : QObject(&game.model), m_game(game) {}

void Timeouts::call(Side side) {
    // The guard keeps the clock's own stop signal quiet; the timeout signal follows.
    if (m_game.model.match().gameClock.pauseOffered) m_game.hornGuard->setEnabled(true);
    if (m_game.model.timeout(side)) emit clockStopped();
    m_game.sounds.pauseSignal();
    m_game.focusStartButton();
}
