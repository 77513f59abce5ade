#include "displayswitches.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "vb.h"

DisplaySwitches::DisplaySwitches(GameContext &game) : QObject(game.consoleWindow), m_game(game) {
    connect(game.consoleWindow->showRostersBox, &QCheckBox::toggled, this, &DisplaySwitches::showRostersToggled);
    connect(game.consoleWindow->showRefereesBox, &QCheckBox::toggled, this, &DisplaySwitches::showRefereesToggled);
}

void DisplaySwitches::coverRosters() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    // From the rule under the coaches down to the bottom of the outer frame, outside the centre
    // column (the rule at 960, the column edges at 3090 and 5640, the frame 690 + 3615 twips).
    const int top = 960 + 15, width = 3090 - 10, height = 690 + 3615;
    board->rosterCovers[0]->setGeometry(vb::rect(0, top, width, height));
    board->rosterCovers[0]->show();
    board->rosterCovers[1]->setGeometry(vb::rect(5640 + 10, top, width, height));
    board->rosterCovers[1]->show();
    board->rosterCovers[0]->raise();
    board->rosterCovers[1]->raise();
}

void DisplaySwitches::showRostersToggled() {
    if (!m_game.consoleWindow->showRostersBox->isChecked()) {
        coverRosters();
    } else if (m_game.board) {
        m_game.board->rosterCovers[0]->hide();
        m_game.board->rosterCovers[1]->hide();
    }
    m_game.focusStartButton();
    m_game.saveDisplaySettings();
}

void DisplaySwitches::showRefereesToggled() {
    if (m_game.board) {
        const bool show = m_game.consoleWindow->showRefereesBox->isChecked();
        m_game.board->officialLabels[2]->setVisible(show);
        m_game.board->officialLabels[3]->setVisible(show);
    }
    m_game.focusStartButton();
}
