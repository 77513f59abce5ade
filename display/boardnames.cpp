#include "boardnames.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

BoardNames::BoardNames(GameContext &game) : QObject(game.fr1), m_game(game) {}

void BoardNames::showTitle() {
    m_game.fr1->Text1->setText(m_game.state.title);
    if (m_game.board) m_game.board->balltile->setCaption(m_game.state.title);
}

void BoardNames::showNames() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    const MatchState &s = m_game.state;
    board->dlabname[0]->setCaption(QStringLiteral("主教练：") + s.coachA);
    board->dlabname[1]->setCaption(QStringLiteral("主教练：") + s.coachB);
    board->dlabname[2]->setCaption(QStringLiteral("主裁判：") + s.chiefReferee);
    board->dlabname[3]->setCaption(QStringLiteral("副裁判：") + s.umpire);
    board->ballnamelab[0]->setCaption(s.teamNameA);
    board->ballnamelab[1]->setCaption(s.teamNameB);
}
