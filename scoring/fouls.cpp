/*
 * Passes corrections to the model, then returns the focus to the start button after each one.
 */
#include "fouls.h"

#include "gamecontext.h"

Fouls::Fouls(GameContext &game) : QObject(&game.model), m_game(game) {}

void Fouls::correctTeamFouls(Side side, int delta) {
    m_game.model.correctTeamFouls(side, delta);
    m_game.focusStartButton();
}

void Fouls::takeBackTimeout(Side side) {
    m_game.model.undoTimeout(side);
    m_game.focusStartButton();
}
