/*
 * Hands the picker's actions to the model and then returns the focus to the start button.
 */
#include "points.h"

#include "gamecontext.h"

Points::Points(GameContext &game) : QObject(&game.model), m_game(game) {}

void Points::openFoulPicker(Side side) {
    m_game.model.openFoulPicker(side);
    m_game.focusStartButton();
}

void Points::pick(Side side, int slot) {
    // Read before the pick, which closes the picker. A waiting 1 is credited silently, 2 or 3
    // sounds.
    const qint16 add = m_game.model.match().waitingPoints[index(side)];
    const MatchModel::Picked picked = m_game.model.pick(side, slot);
    if (picked == MatchModel::Picked::Foul) m_game.sounds.basketOrFoul();
    if (picked == MatchModel::Picked::Points && add > 1) m_game.sounds.basketOrFoul();
    m_game.focusStartButton();
}

void Points::cancel(Side side) {
    m_game.model.cancelPick(side);
    m_game.focusStartButton();
}
