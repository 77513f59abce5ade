#include "fouls.h"

#include "consolewindow.h"
#include "controlmeaning.h"
#include "gamecontext.h"
#include "points.h"
#include "scoreboardwindow.h"

Fouls::Fouls(GameContext &game, Points &points)
    : QObject(game.consoleWindow), m_game(game) {
    for (const Side side : kSides)
        connect(game.consoleWindow->foulButtons[index(side)], &QAbstractButton::clicked, this,
                [&points, side] { points.openFoulPicker(side); });
}

void Fouls::paintMarks() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    const Match &m = m_game.model.match();
    for (const Side side : kSides) {
        const Team &team = m.team(side);
        auto &rows = side == Side::A ? board->marksA : board->marksB;
        for (int slot = 0; slot < kPlayerSlots; ++slot) {
            if (!team.player(slot).filled()) continue;
            const int lit = team.player(slot).foulMarks();
            for (int k = 0; k < kFoulMarks; ++k)
                if (k < lit) rows[std::size_t(slot)][std::size_t(k)]->setLit(true);
        }
    }
}

void Fouls::correct(int index) {
    if (index < 0 || index >= controlmeaning::kCorrectionButtons) return;
    const controlmeaning::CorrectionButton button = controlmeaning::correctionButton(index);
    if (button.timeout)
        m_game.model.undoTimeout(button.side);
    else
        m_game.model.correctTeamFouls(button.side, button.delta);
    m_game.focusStartButton();
}
