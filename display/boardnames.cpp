/*
 * Copies match texts from the game's model to the console's title box and the board's labels,
 * keeping no copy, so a changed match shows only after another call.
 */
#include "boardnames.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

BoardNames::BoardNames(GameContext &game) : QObject(game.consoleWindow), m_game(game) {}

void BoardNames::showTitle() {
    const QString &title = m_game.model.match().title;
    m_game.consoleWindow->titleBox->setText(title);
    // The console box gets the title even while no board exists.
    if (m_game.board) m_game.board->titleLabel->setCaption(title);
}

void BoardNames::showNames() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    const Match &m = m_game.model.match();
    // Label order is fixed: coaches of A and B, then the two referees.
    board->officialLabels[0]->setCaption(QStringLiteral("主教练：") + m.team(Side::A).coach);
    board->officialLabels[1]->setCaption(QStringLiteral("主教练：") + m.team(Side::B).coach);
    board->officialLabels[2]->setCaption(QStringLiteral("主裁判：") + m.referees[0]);
    board->officialLabels[3]->setCaption(QStringLiteral("副裁判：") + m.referees[1]);
    board->teamNameLabels[0]->setCaption(m.team(Side::A).name);
    board->teamNameLabels[1]->setCaption(m.team(Side::B).name);
}
