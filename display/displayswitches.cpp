#include "displayswitches.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "vb.h"

DisplaySwitches::DisplaySwitches(GameContext &game) : QObject(game.fr1), m_game(game) {
    connect(game.fr1->chst1, &QCheckBox::toggled, this, &DisplaySwitches::chst1Click);
    connect(game.fr1->chst2, &QCheckBox::toggled, this, &DisplaySwitches::chst2Click);
}

void DisplaySwitches::coverRosters() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    // From the rule under the coaches down to the bottom of the outer frame, outside the centre
    // column (the rule at 960, the column edges at 3090 and 5640, the frame 690 + 3615 twips).
    const int top = 960 + 15, width = 3090 - 10, height = 690 + 3615;
    board->noframe1[0]->setGeometry(vb::rect(0, top, width, height));
    board->noframe1[0]->show();
    board->noframe1[1]->setGeometry(vb::rect(5640 + 10, top, width, height));
    board->noframe1[1]->show();
    board->noframe1[0]->raise();
    board->noframe1[1]->raise();
}

void DisplaySwitches::chst1Click() {
    if (!m_game.fr1->chst1->isChecked()) {
        coverRosters();
    } else if (m_game.board) {
        m_game.board->noframe1[0]->hide();
        m_game.board->noframe1[1]->hide();
    }
    m_game.focusStartButton();
    m_game.saveDisplaySettings();
}

void DisplaySwitches::chst2Click() {
    if (m_game.board) {
        const bool show = m_game.fr1->chst2->isChecked();
        m_game.board->dlabname[2]->setVisible(show);
        m_game.board->dlabname[3]->setVisible(show);
    }
    m_game.focusStartButton();
}
