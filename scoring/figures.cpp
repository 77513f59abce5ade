#include "figures.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

Figures::Figures(GameContext &game) : QObject(game.fr1), m_game(game) {}

void Figures::showScores() {
    if (m_game.board) {
        for (int i = 0; i < kRosterSlots; ++i) {
            m_game.board->nlaba[i]->setCaption(QString::number(m_game.state.pointsA[i]));
            m_game.board->nlabb[i]->setCaption(QString::number(m_game.state.pointsB[i]));
        }
    }
    showTotals();
}

void Figures::showTotals() {
    m_game.fr1->txtdata[0]->setText(QString::number(m_game.state.totalA));
    m_game.fr1->txtdata[1]->setText(QString::number(m_game.state.totalB));
    if (!m_game.board) return;
    m_game.board->datalab[0]->setCaption(QString::number(m_game.state.totalA));
    m_game.board->datalab[1]->setCaption(QString::number(m_game.state.totalB));
}

void Figures::showTimeouts() {
    m_game.fr1->plab[0]->setText(QString::number(m_game.state.timeoutsA));
    m_game.fr1->plab[1]->setText(QString::number(m_game.state.timeoutsB));
    if (!m_game.board) return;
    m_game.board->lab[2]->setCaption(QString::number(m_game.state.timeoutsA));
    m_game.board->lab[3]->setCaption(QString::number(m_game.state.timeoutsB));
}

void Figures::showLatestPoints() {
    m_game.fr1->denumlab[0]->setText(QString::number(m_game.console.latestPointsA));
    m_game.fr1->denumlab[1]->setText(QString::number(m_game.console.latestPointsB));
}

void Figures::showTeamFouls() {
    m_game.fr1->flab1[0]->setText(QString::number(m_game.state.teamFoulsA));
    m_game.fr1->flab1[1]->setText(QString::number(m_game.state.teamFoulsB));
    if (!m_game.board) return;
    m_game.board->lab[4]->setCaption(QString::number(m_game.state.teamFoulsA));
    m_game.board->lab[5]->setCaption(QString::number(m_game.state.teamFoulsB));
}
