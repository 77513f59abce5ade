#pragma once

#include <QObject>

struct GameContext;
class Figures;
class Points;
class Timeouts;

// Fouls: the foul buttons open the picker in foul mode; a pick adds a personal and a team foul
// and lights one more mark of the player's row. The correction buttons correctionButtons(0..3) change team
// fouls alone; correctionButtons(4) and correctionButtons(5) share the handler and take back a timeout.
class Fouls : public QObject {
    Q_OBJECT
public:
    Fouls(GameContext &game, Figures &figures, Points &points, Timeouts &timeouts);

    void openPicker(int side);
    // Run by a pick in foul mode, before the picker closes.
    void foulSteps(int side, int slot);
    void correctTeamFouls(int index);

private:
    GameContext &m_game;
    Figures &m_figures;
    Points &m_points;
    Timeouts &m_timeouts;
};
