/*
 * Relays the model's end switch as its own signal and paints the possession arrow from the match.
 * Nothing here listens for a change of the arrow, so paintArrow has to be called after one.
 */
#include "ends.h"

#include "clicklabel.h"
#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "vb.h"

Ends::Ends(GameContext &game) : QObject(game.consoleWindow), m_game(game) {
    connect(&game.model, &MatchModel::endsSwitched, this, &Ends::switched);
}

void Ends::paintArrow() {
    const Arrow a = m_game.model.match().arrow;
    auto *consoleWindow = m_game.consoleWindow;
    const auto paint = [](QLabel *label, bool lit) {
        vb::setForeColor(label, lit ? vb::kWhite : vb::kBlack);
        vb::setBackColor(label, lit ? vb::kRed : vb::kWhite);
    };
    paint(consoleWindow->arrowLabelA, a == Arrow::TowardA);
    paint(consoleWindow->arrowLabelB, a == Arrow::TowardB);
    // Without a board the console's labels are still painted.
    if (ScoreboardWindow *board = m_game.board) {
        board->versusLabels[1]->setVisible(a == Arrow::TowardA);
        board->versusLabels[2]->setVisible(a == Arrow::TowardB);
    }
}
