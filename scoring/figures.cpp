/*
 * Copies figures from the match to the console's fields and, when there is a scoreboard, to its
 * labels. Each method reads the model afresh and keeps nothing, so repeated calls do no harm.
 * Nothing here listens to the model, so the matching method has to be called after a change.
 */
#include "figures.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

Figures::Figures(GameContext &game) : QObject(game.consoleWindow), m_game(game) {}

// Players' points go to the board alone: roster slot i fills label i of its side. The totals are
// written even without a board.
void Figures::showScores() {
    if (m_game.board) {
        for (int i = 0; i < kRosterSlots; ++i) {
            m_game.board->pointsLabelsA[i]->setCaption(QString::number(m_game.model.match().team(Side::A).player(i).points));
            m_game.board->pointsLabelsB[i]->setCaption(QString::number(m_game.model.match().team(Side::B).player(i).points));
        }
    }
    showTotals();
}

void Figures::showTotals() {
    m_game.consoleWindow->totalBoxes[0]->setText(QString::number(m_game.model.match().team(Side::A).total));
    m_game.consoleWindow->totalBoxes[1]->setText(QString::number(m_game.model.match().team(Side::B).total));
    // The console is written before this return, so it stays current with no board.
    if (!m_game.board) return;
    m_game.board->totalLabels[0]->setCaption(QString::number(m_game.model.match().team(Side::A).total));
    m_game.board->totalLabels[1]->setCaption(QString::number(m_game.model.match().team(Side::B).total));
}

void Figures::showTimeouts() {
    m_game.consoleWindow->timeoutCounts[0]->setText(QString::number(m_game.model.match().team(Side::A).timeouts));
    m_game.consoleWindow->timeoutCounts[1]->setText(QString::number(m_game.model.match().team(Side::B).timeouts));
    if (!m_game.board) return;
    // Both sides' figures share boardTexts: 2 and 3 hold the timeouts of A and B, 4 and 5 their
    // team fouls.
    m_game.board->boardTexts[2]->setCaption(QString::number(m_game.model.match().team(Side::A).timeouts));
    m_game.board->boardTexts[3]->setCaption(QString::number(m_game.model.match().team(Side::B).timeouts));
}

// Written to the console only.
void Figures::showLatestPoints() {
    m_game.consoleWindow->latestPointsLabels[0]->setText(QString::number(m_game.model.match().team(Side::A).latestPoints));
    m_game.consoleWindow->latestPointsLabels[1]->setText(QString::number(m_game.model.match().team(Side::B).latestPoints));
}

void Figures::showTeamFouls() {
    m_game.consoleWindow->teamFoulCounts[0]->setText(QString::number(m_game.model.match().team(Side::A).teamFouls));
    m_game.consoleWindow->teamFoulCounts[1]->setText(QString::number(m_game.model.match().team(Side::B).teamFouls));
    if (!m_game.board) return;
    m_game.board->boardTexts[4]->setCaption(QString::number(m_game.model.match().team(Side::A).teamFouls));
    m_game.board->boardTexts[5]->setCaption(QString::number(m_game.model.match().team(Side::B).teamFouls));
}
