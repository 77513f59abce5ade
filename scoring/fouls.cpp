#include "fouls.h"

#include "controlmeaning.h"
#include "gamecontext.h"

Fouls::Fouls(GameContext &game) : QObject(&game.model), m_game(game) {}

void Fouls::correct(int index) {
    if (index < 0 || index >= controlmeaning::kCorrectionButtons) return;
    const controlmeaning::CorrectionButton button = controlmeaning::correctionButton(index);
    if (button.timeout)
        m_game.model.undoTimeout(button.side);
    else
        m_game.model.correctTeamFouls(button.side, button.delta);
    m_game.focusStartButton();
}
