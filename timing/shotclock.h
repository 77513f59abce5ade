#pragma once

#include "countdown.h"

#include <QObject>

struct GameContext;
class GameClockControl;
class Timer;

// The 24/14-second shot clock on the console's and the scoreboard's shot-clock figures. It counts running
// time against the monotonic clock: a pause keeps the part of a second already run, and
// `tickTimer` only wakes the display when the shown second changes.
class ShotClockControl : public QObject {
    Q_OBJECT
public:
    ShotClockControl(GameContext &game, GameClockControl &clock);

    // A shot-clock button or key, by index: 0 reset to 14, 1 reset to 24 and pause, 2 start, 3 one second
    // more, 4 one second less, 5 pause.
    void press(int index);
    // Shows the count on both labels and handles expiry.
    void showShotClock();
    // Takes the shot clock out of play, and puts it back.
    void outOfPlay();
    void backInPlay();
    // Sets the count to whole seconds, without a fraction.
    void setShotTime(int seconds);

    // Whether the shot clock runs (the state that `tickTimer` being enabled stands for).
    bool running() const { return m_enabled; }
    qint64 remainingMs() const { return m_countdown.remainingMs(); }
    // The texts the console's and the scoreboard's shot clocks show now, as last written; they
    // differ while the count is out of play or between a correction and the next show.
    const QString &consoleShown() const { return m_consoleShown; }
    const QString &boardShown() const { return m_boardShown; }

    Timer *tickTimer = nullptr;
    Timer *refillTimer = nullptr;

private:
    void setRunning(bool running);
    void sync();
    void pauseSteps();
    void tick();
    void refill();
    void setColours(quint32 bgr);
    void showOnConsole(const QString &text);
    void showOnBoard(const QString &text);

    GameContext &m_game;
    GameClockControl &m_clock;
    Countdown m_countdown;
    bool m_enabled = false;
    // What the windows show before the first write.
    QString m_consoleShown = QStringLiteral("24");
    QString m_boardShown = QStringLiteral("24");
};
