#include "ends.h"

#include "boardnames.h"
#include "clicklabel.h"
#include "consolewindow.h"
#include "figures.h"
#include "gamecontext.h"
#include "points.h"
#include "rosters.h"
#include "scoreboardwindow.h"
#include "vb.h"

#include <utility>

Ends::Ends(GameContext &game, BoardNames &names, Rosters &rosters, Figures &figures, Points &points)
    : QObject(game.consoleWindow), m_game(game), m_names(names), m_rosters(rosters), m_figures(figures),
      m_points(points) {}

void Ends::switchEnds() {
    MatchState &s = m_game.state;
    // An open picker lists the players of the side as it was: a pick after the switch would
    // credit the other team's player in that slot. Both close as their cancel does; the team
    // total keeps what was already added.
    m_points.closePicker(0);
    m_points.closePicker(1);
    switchSides(s);
    emit switched();
    // The latest points' labels change sides too.
    std::swap(m_game.console.latestPointsA, m_game.console.latestPointsB);
    m_figures.showLatestPoints();
    // The arrow keeps pointing at the same team.
    const Arrow before = arrow();
    if (before == Arrow::TowardA)
        arrowTowardB();
    else if (before == Arrow::TowardB)
        arrowTowardA();
    // Both windows from the record.
    m_names.showNames();
    m_figures.showScores();
    m_figures.showTimeouts();
    m_figures.showTeamFouls();
    m_figures.showTotals();
    m_rosters.repaintBoth();
    m_game.focusStartButton();
}

void Ends::showArrow(Arrow a) {
    auto *consoleWindow = m_game.consoleWindow;
    const auto paint = [](QLabel *label, bool lit) {
        vb::setForeColor(label, lit ? vb::kWhite : vb::kBlack);
        vb::setBackColor(label, lit ? vb::kRed : vb::kWhite);
    };
    paint(consoleWindow->arrowLabelA, a == Arrow::TowardA);
    paint(consoleWindow->arrowLabelB, a == Arrow::TowardB);
    // Without a board yet there is no arrow to show, and none is kept.
    if (ScoreboardWindow *board = m_game.board) {
        m_arrow = a;
        board->versusLabels[1]->setVisible(a == Arrow::TowardA);
        board->versusLabels[2]->setVisible(a == Arrow::TowardB);
    }
}

void Ends::arrowTowardA() {
    showArrow(Arrow::TowardA);
}
void Ends::arrowTowardB() {
    showArrow(Arrow::TowardB);
}
void Ends::clearArrow() {
    showArrow(Arrow::None);
}
