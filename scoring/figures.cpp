#include "figures.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"

Figures::Figures(GameContext &game) : QObject(game.fr1), m_game(game) {}

void Figures::datanum() {
    if (m_game.board) {
        for (int i = 0; i < kRosterSlots; ++i) {
            m_game.board->nlaba[i]->setCaption(QString::number(m_game.state.scorea[i]));
            m_game.board->nlabb[i]->setCaption(QString::number(m_game.state.scoreb[i]));
        }
    }
    datanum1();
}

void Figures::datanum1() {
    m_game.fr1->txtdata[0]->setText(QString::number(m_game.state.numa1));
    m_game.fr1->txtdata[1]->setText(QString::number(m_game.state.numb1));
    if (!m_game.board) return;
    m_game.board->datalab[0]->setCaption(QString::number(m_game.state.numa1));
    m_game.board->datalab[1]->setCaption(QString::number(m_game.state.numb1));
}

void Figures::showpuase() {
    m_game.fr1->plab[0]->setText(QString::number(m_game.state.puasea));
    m_game.fr1->plab[1]->setText(QString::number(m_game.state.puaseb));
    if (!m_game.board) return;
    m_game.board->lab[2]->setCaption(QString::number(m_game.state.puasea));
    m_game.board->lab[3]->setCaption(QString::number(m_game.state.puaseb));
}

void Figures::showfan() {
    m_game.fr1->flab1[0]->setText(QString::number(m_game.state.allfan1));
    m_game.fr1->flab1[1]->setText(QString::number(m_game.state.allfan2));
    if (!m_game.board) return;
    m_game.board->lab[4]->setCaption(QString::number(m_game.state.allfan1));
    m_game.board->lab[5]->setCaption(QString::number(m_game.state.allfan2));
}
