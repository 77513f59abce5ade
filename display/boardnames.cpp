#include "boardnames.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

BoardNames::BoardNames(GameContext &game) : QObject(game.fr1), m_game(game) {}

void BoardNames::showballtile() {
    m_game.fr1->Text1->setText(m_game.state.allname);
    if (m_game.board) m_game.board->balltile->setCaption(m_game.state.allname);
}

void BoardNames::ballnashow() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    const MatchState &s = m_game.state;
    board->dlabname[0]->setCaption(QStringLiteral("主教练：") + s.ballxao1);
    board->dlabname[1]->setCaption(QStringLiteral("主教练：") + s.ballxao2);
    board->dlabname[2]->setCaption(QStringLiteral("主裁判：") + s.ballzai1);
    board->dlabname[3]->setCaption(QStringLiteral("副裁判：") + s.ballzai2);
    board->ballnamelab[0]->setCaption(s.ballname1);
    board->ballnamelab[1]->setCaption(s.ballname2);
}
