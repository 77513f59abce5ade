#pragma once

#include "match.h"

#include <QObject>

struct GameContext;
class BoardNames;

// Paints a side's roster: its team name and coach on both windows, and on the scoreboard the
// filled slots packed into the rows from the top, with their numbers, names, foul marks and
// points.
class Rosters : public QObject {
    Q_OBJECT
public:
    Rosters(GameContext &game, BoardNames &names);
    void paintSide(Side side);
    void repaintBoth();

private:
    void clearRows(Side side);

    GameContext &m_game;
    BoardNames &m_names;
};
