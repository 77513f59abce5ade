#include "boardnames.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

BoardNames::BoardNames(GameContext &game) : QObject(game.consoleWindow), m_game(game) {}

void BoardNames::showTitle() {
    m_game.consoleWindow->titleBox->setText(m_game.state.title);
    if (m_game.board) m_game.board->titleLabel->setCaption(m_game.state.title);
}

void BoardNames::showNames() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    const MatchState &s = m_game.state;
    board->officialLabels[0]->setCaption(QStringLiteral("主教练：") + s.coachA);
    board->officialLabels[1]->setCaption(QStringLiteral("主教练：") + s.coachB);
    board->officialLabels[2]->setCaption(QStringLiteral("主裁判：") + s.chiefReferee);
    board->officialLabels[3]->setCaption(QStringLiteral("副裁判：") + s.umpire);
    board->teamNameLabels[0]->setCaption(s.teamNameA);
    board->teamNameLabels[1]->setCaption(s.teamNameB);
}
