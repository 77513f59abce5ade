#include "rosters.h"

#include "boardnames.h"
#include "consolewindow.h"
#include "counts.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "textboxes.h"

Rosters::Rosters(GameContext &game, BoardNames &names)
    : QObject(game.consoleWindow), m_game(game), m_names(names) {}

// The side flags also say which side an open roster window edits: they are set for the repaint
// alone and then given back as they were, so that a repaint beneath the window never loses its
// save.
void Rosters::repaintSide(int side) {
    MatchState &s = m_game.state;
    const bool editsA = s.rosterOpenA, editsB = s.rosterOpenB;
    s.rosterOpenA = side == 0;
    s.rosterOpenB = side == 1;
    showRosters();
    s.rosterOpenA = editsA;
    s.rosterOpenB = editsB;
}

void Rosters::repaintBoth() {
    repaintSide(0);
    repaintSide(1);
}

void Rosters::showRosters() {
    MatchState &s = m_game.state;
    if (!s.rosterOpenA && !s.rosterOpenB) return;
    const bool a = s.rosterOpenA;
    auto *consoleWindow = m_game.consoleWindow;
    ScoreboardWindow *board = m_game.board;
    m_names.showTitle();
    // The set-up boxes' own change handling trims what they are given and stores it back.
    textboxes::writeWhole(consoleWindow->nameBoxes[a ? 4 : 5], a ? s.teamNameA : s.teamNameB);
    const QString &name = a ? s.teamNameA : s.teamNameB;
    if (board) board->teamNameLabels[a ? 0 : 1]->setCaption(name);
    consoleWindow->teamNameLabels[a ? 0 : 1]->setText(name);
    textboxes::writeWhole(consoleWindow->nameBoxes[a ? 0 : 1], a ? s.coachA : s.coachB);
    if (!board) return;
    board->officialLabels[a ? 0 : 1]->setCaption(QStringLiteral("主教练:") +
                                           (a ? s.coachA : s.coachB));
    clearRosters();
    const auto &numbers = a ? s.numbersA : s.numbersB;
    const auto &names = a ? s.namesA : s.namesB;
    const auto &fouls = a ? s.foulsA : s.foulsB;
    const auto &points = a ? s.pointsA : s.pointsB;
    auto &numberLabels = a ? board->numberLabelsA : board->numberLabelsB;
    auto &nameLabels = a ? board->nameLabelsA : board->nameLabelsB;
    auto &pointLabels = a ? board->pointsLabelsA : board->pointsLabelsB;
    int row = 0;
    for (int slot = 0; slot < kRosterSlots; ++slot) {
        if (names[slot].trimmed().isEmpty()) continue;
        numberLabels[row]->setCaption(counts::shirt(numbers[slot]));
        numberLabels[row]->show();
        nameLabels[row]->setCaption(names[slot]);
        nameLabels[row]->show();
        showFoulMarks(row, fouls[slot], a ? QStringLiteral("AA") : QStringLiteral("BB"));
        pointLabels[row]->setCaption(QString::number(points[slot]));
        pointLabels[row]->show();
        ++row;
    }
}

void Rosters::clearRosters() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? m_game.state.rosterOpenA : m_game.state.rosterOpenB)) continue;
        auto &numberLabels = side == 0 ? board->numberLabelsA : board->numberLabelsB;
        auto &nameLabels = side == 0 ? board->nameLabelsA : board->nameLabelsB;
        auto &pointLabels = side == 0 ? board->pointsLabelsA : board->pointsLabelsB;
        auto &marks = side == 0 ? board->marksA : board->marksB;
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
}

void Rosters::showFoulMarks(int row, int fouls, const QString &side) {
    ScoreboardWindow *board = m_game.board;
    if (!board || row < 0 || row >= kRosterSlots) return;
    if (side != QLatin1String("AA") && side != QLatin1String("BB")) return;
    auto &marks = (side == QLatin1String("AA") ? board->marksA : board->marksB)[size_t(row)];
    for (int k = 0; k < 5; ++k) {
        marks[size_t(k)]->show();
        if (k < fouls) marks[size_t(k)]->setLit(true);
    }
}
