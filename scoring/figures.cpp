#include "figures.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

Figures::Figures(GameContext &game) : QObject(game.consoleWindow), m_game(game) {}

void Figures::showScores() {
    if (m_game.board) {
        for (int i = 0; i < kRosterSlots; ++i) {
            m_game.board->pointsLabelsA[i]->setCaption(QString::number(m_game.state.pointsA[i]));
            m_game.board->pointsLabelsB[i]->setCaption(QString::number(m_game.state.pointsB[i]));
        }
    }
    showTotals();
}

void Figures::showTotals() {
    m_game.consoleWindow->totalBoxes[0]->setText(QString::number(m_game.state.totalA));
    m_game.consoleWindow->totalBoxes[1]->setText(QString::number(m_game.state.totalB));
    if (!m_game.board) return;
    m_game.board->totalLabels[0]->setCaption(QString::number(m_game.state.totalA));
    m_game.board->totalLabels[1]->setCaption(QString::number(m_game.state.totalB));
}

void Figures::showTimeouts() {
    m_game.consoleWindow->timeoutCounts[0]->setText(QString::number(m_game.state.timeoutsA));
    m_game.consoleWindow->timeoutCounts[1]->setText(QString::number(m_game.state.timeoutsB));
    if (!m_game.board) return;
    m_game.board->boardTexts[2]->setCaption(QString::number(m_game.state.timeoutsA));
    m_game.board->boardTexts[3]->setCaption(QString::number(m_game.state.timeoutsB));
}

void Figures::showLatestPoints() {
    m_game.consoleWindow->latestPointsLabels[0]->setText(QString::number(m_game.console.latestPointsA));
    m_game.consoleWindow->latestPointsLabels[1]->setText(QString::number(m_game.console.latestPointsB));
}

void Figures::showTeamFouls() {
    m_game.consoleWindow->teamFoulCounts[0]->setText(QString::number(m_game.state.teamFoulsA));
    m_game.consoleWindow->teamFoulCounts[1]->setText(QString::number(m_game.state.teamFoulsB));
    if (!m_game.board) return;
    m_game.board->boardTexts[4]->setCaption(QString::number(m_game.state.teamFoulsA));
    m_game.board->boardTexts[5]->setCaption(QString::number(m_game.state.teamFoulsB));
}
