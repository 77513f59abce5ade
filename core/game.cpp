/*
 * Forwards focus to the console window and hands the storage the data to save, called directly
 * rather than through the saver.
 */
#include "core/game.h"

#include "console/consolewindow.h"
#include "display/scoreboardwindow.h"

void Game::focusOK() {
    if (fr1)
        fr1->focusOK();
}

void Game::systemset() {
    // Place and size come from the board, the switches from the console: without both nothing is
    // written.
    if (!fr1 || !board)
        return;
    displaysettings::Values v;
    v.left = board->leftTwips();
    v.top = board->topTwips();
    v.width = board->widthTwips();
    v.height = board->heightTwips();
    v.chst1 = fr1->chst1->isChecked();
    v.chst2 = fr1->chst2->isChecked();
    v.haomach0 = fr1->haomach1[0]->isChecked();
    v.haomach1 = fr1->haomach1[1]->isChecked();
    v.ch24 = fr1->Ch24->isChecked();
    storage.saveDisplaySettings(v);
}

void Game::alldatasave() { storage.saveMatch(state, console); }
