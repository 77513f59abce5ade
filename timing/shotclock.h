#pragma once

#include "match.h"

#include <QObject>

struct GameContext;
class ClockKeeper;
class Timer;

// The 24/14-second shot clock's controls. The model holds the count and decides, the windows
// show it; the keeper counts it down. A second after an expiry
// (`refillTimer`) the count is refilled to 24.
class ShotClockControl : public QObject {
    Q_OBJECT
public:
    ShotClockControl(GameContext &game, ClockKeeper &keeper);

    // A shot-clock button or key, by index: 0 reset to 14, 1 reset to 24 and pause, 2 start, 3 one
    // second more, 4 one second less, 5 pause.
    void press(int index);

    // The switch that enables the shot clock.
    void setEnabled(bool on);
    // Whether the shot clock runs (it counts while it is also in play).
    bool running() const;
    // The texts the console's and the scoreboard's shot clocks show; they differ while the count
    // is out of play or between a correction and the next tick.
    QString consoleShown() const;
    QString boardShown() const;

    Timer *refillTimer = nullptr;

private:
    GameContext &m_game;
};
