#pragma once

#include <QObject>

struct GameContext;

// Writes the running figures of both sides (team totals, players' points, timeouts, team
// fouls) from the match record to the console and the scoreboard. Nothing else writes them.
class Figures : public QObject {
    Q_OBJECT
public:
    explicit Figures(GameContext &game);

    void datanum();   // team totals and all players' points
    void datanum1();  // team totals only
    void showpuase(); // timeouts
    void showfan();   // team fouls

private:
    GameContext &m_game;
};
