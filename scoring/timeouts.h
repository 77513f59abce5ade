#pragma once

#include <QObject>

struct GameContext;
class GameClockControl;
class Ends;
class Figures;

// Timeouts: a press counts one for the side, points the arrow at it, stops a running clock
// without its stop signal, and sounds the timeout signal.
class Timeouts : public QObject {
    Q_OBJECT
public:
    Timeouts(GameContext &game, GameClockControl &clock, Ends &ends, Figures &figures);

    void call(int side);
    // correctionButtons(4) for side 0, correctionButtons(5) for side 1.
    void takeBack(int side);

private:
    GameContext &m_game;
    GameClockControl &m_clock;
    Ends &m_ends;
    Figures &m_figures;
};
