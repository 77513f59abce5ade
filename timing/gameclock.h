#pragma once

#include "match.h"

#include <QObject>

struct GameContext;
class ClockKeeper;

// The game clock's controls: the start/pause button and the operator's correction of the time.
// The model holds the clock and the windows show it; the keeper counts it down.
class GameClockControl : public QObject {
    Q_OBJECT
public:
    GameClockControl(GameContext &game, ClockKeeper &keeper);

    // The start/pause button: start or pause.
    void startOrPause();
    // The operator's new time for the clock (the game-time dialog): set, repainted, and told.
    void correct(int seconds);

    bool running() const;
    // Started and not paused since: the start/pause button offers a pause. It stays so when the
    // clock reaches zero, until the next period is set up.
    bool pauseOffered() const;
    // The text both clocks show: the log and the feed quote it.
    QString shown() const;
    ClockKeeper &keeper() { return m_keeper; }

signals:
    // The start/pause control started or paused the clock.
    void toggled();
    // The clock now reads this text.
    void displayed(const QString &text);
    // The clock was started from a full period; it reached zero.
    void periodStarted();
    void periodEnded();
    // The operator set a new time; the clocks showed `before` and now show `after`.
    void corrected(const QString &before, const QString &after);

private:
    GameContext &m_game;
    ClockKeeper &m_keeper;
    QString m_shown;
};
