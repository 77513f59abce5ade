/*
 * Pushes one side's team data from the match model into the labels and boxes of the console window
 * and, when there is one, the scoreboard. The name and coach go to the console first, so it is
 * filled even without a scoreboard. The scoreboard's rows are then reset and filled again from the
 * model on each call, so nothing painted earlier has to be tracked.
 */
#include "rosters.h"

#include "boardnames.h"
#include "consolewindow.h"
#include "counts.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "textboxes.h"

Rosters::Rosters(GameContext &game, BoardNames &names)
    : QObject(game.consoleWindow), m_game(game), m_names(names) {}

void Rosters::repaintBoth() {
    paintSide(Side::A);
    paintSide(Side::B);
}

void Rosters::paintSide(Side side) {
    const Team &team = m_game.model.match().team(side);
    const bool a = side == Side::A;
    auto *consoleWindow = m_game.consoleWindow;
    ScoreboardWindow *board = m_game.board;
    m_names.showTitle();
    // The set-up boxes' own change handling trims what they are given and stores it back.
    textboxes::writeWhole(consoleWindow->nameBoxes[a ? 4 : 5], team.name);
    if (board) board->teamNameLabels[a ? 0 : 1]->setCaption(team.name);
    consoleWindow->teamNameLabels[a ? 0 : 1]->setText(team.name);
    textboxes::writeWhole(consoleWindow->nameBoxes[a ? 0 : 1], team.coach);
    // Everything below needs the scoreboard; clearRows() uses the pointer without testing it, so
    // it must only be called past this check.
    if (!board) return;
    board->officialLabels[a ? 0 : 1]->setCaption(QStringLiteral("主教练:") + team.coach);
    // The loop below only shows rows and only lights marks. Without this reset a removed player's
    // row would stay visible and marks would stay lit after a foul count went down.
    clearRows(side);
    auto &numberLabels = a ? board->numberLabelsA : board->numberLabelsB;
    auto &nameLabels = a ? board->nameLabelsA : board->nameLabelsB;
    auto &pointLabels = a ? board->pointsLabelsA : board->pointsLabelsB;
    auto &marks = a ? board->marksA : board->marksB;
    int row = 0;
    for (const Player &player : team.players) {
        // An empty slot does not advance the row: with slots 0 and 2 filled, the players land in
        // rows 0 and 1.
        if (!player.filled()) continue;
        numberLabels[row]->setCaption(counts::shirt(player.number));
        numberLabels[row]->show();
        nameLabels[row]->setCaption(player.name);
        nameLabels[row]->show();
        for (int k = 0; k < kFoulMarks; ++k) {
            FoulMark *mark = marks[std::size_t(row)][std::size_t(k)];
            mark->show();
            // With 3 fouls marks 0, 1 and 2 light up; a count above kFoulMarks simply lights them
            // all.
            if (k < player.fouls) mark->setLit(true);
        }
        pointLabels[row]->setCaption(QString::number(player.points));
        pointLabels[row]->show();
        ++row;
    }
}

void Rosters::clearRows(Side side) {
    ScoreboardWindow *board = m_game.board;
    const bool a = side == Side::A;
    auto &numberLabels = a ? board->numberLabelsA : board->numberLabelsB;
    auto &nameLabels = a ? board->nameLabelsA : board->nameLabelsB;
    auto &pointLabels = a ? board->pointsLabelsA : board->pointsLabelsB;
    auto &marks = a ? board->marksA : board->marksB;
    for (int row = 0; row < kRosterSlots; ++row) {
        numberLabels[row]->hide();
        nameLabels[row]->setCaption(QString());
        nameLabels[row]->hide();
        pointLabels[row]->setCaption(QStringLiteral("0"));
        pointLabels[row]->hide();
        for (FoulMark *mark : marks[row]) {
            mark->hide();
            mark->setLit(false);
        }
    }
}
