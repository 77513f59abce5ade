#include "fouls.h"

#include "consolewindow.h"
#include "controlmeaning.h"
#include "counts.h"
#include "figures.h"
#include "gamecontext.h"
#include "points.h"
#include "scoreboardwindow.h"
#include "scoringwidgets.h"
#include "timeouts.h"

Fouls::Fouls(GameContext &game, Figures &figures, Points &points, Timeouts &timeouts)
    : QObject(game.consoleWindow), m_game(game), m_figures(figures), m_points(points), m_timeouts(timeouts) {
    auto *consoleWindow = game.consoleWindow;
    for (int side = 0; side < 2; ++side)
        connect(consoleWindow->foulButtons[side], &QAbstractButton::clicked, this, [this, side] { openPicker(side); });
    // A pick in foul mode records the foul.
    connect(&points, &Points::foulPicked, this, &Fouls::foulSteps);
}

void Fouls::openPicker(int side) {
    m_points.showPicker(side, Picker::Foul);
    m_game.focusStartButton();
}

void Fouls::foulSteps(int side, int slot) {
    MatchState &s = m_game.state;
    qint16 &fouls = (side == 0 ? s.foulsA : s.foulsB)[size_t(slot)];
    counts::plus(fouls, 1);
    if (ScoreboardWindow *board = m_game.board) {
        const auto &marks = (side == 0 ? board->marksA : board->marksB)[size_t(slot)];
        const int lit = qMin<int>(fouls, 5);
        for (int k = 0; k < lit; ++k)
            marks[size_t(k)]->setLit(true);
    }
    counts::plus(side == 0 ? s.teamFoulsA : s.teamFoulsB, 1);
    m_figures.showTeamFouls();
    m_game.sounds.basketOrFoul();
}

void Fouls::correctTeamFouls(int index) {
    if (index < 0 || index >= controlmeaning::kCorrectionButtons) return;
    const controlmeaning::CorrectionButton button = controlmeaning::correctionButton(index);
    if (button.timeout) {
        m_timeouts.takeBack(button.side == Side::A ? 0 : 1);
        return;
    }
    MatchState &s = m_game.state;
    qint16 &fouls = button.side == Side::A ? s.teamFoulsA : s.teamFoulsB;
    if (button.delta > 0)
        counts::plus(fouls, 1);
    else
        counts::minusOne(fouls);
    m_figures.showTeamFouls();
    m_figures.showTimeouts();
    m_game.focusStartButton();
}
