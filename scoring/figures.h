#pragma once

#include <QObject>

struct GameContext;

// Writes the running figures of both sides (team totals, players' points, timeouts, team
// fouls) from the match record to the console and the scoreboard. Nothing else writes them.
class Figures : public QObject {
    Q_OBJECT
public:
    explicit Figures(GameContext &game);

    void showScores();   // team totals and all players' points
    void showTotals();  // team totals only
    void showTimeouts(); // timeouts
    void showTeamFouls();   // team fouls
    void showLatestPoints(); // the latest press's points beside each side's buttons

private:
    GameContext &m_game;
};
