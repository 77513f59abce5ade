#pragma once

#include "clocktext.h"
#include "countdown.h"

#include <QObject>

struct GameContext;
class Timer;

// The game clock: the time left in the period on the console's and the scoreboard's
// clock figures, in minutes and seconds and then in tenths during the last minute. The remaining
// time is kept against the monotonic clock; `secondTimer` (whole seconds) and `tenthTimer`
// (tenths) only wake the display at the moment the shown value changes.
class GameClockControl : public QObject {
    Q_OBJECT
public:
    explicit GameClockControl(GameContext &game);

    // The start/pause button: start or pause.
    void startOrPause();
    // Repaints both clocks from the remaining time.
    void repaintClocks();
    // The operator's new time for the clock (the game-time dialog): set, repainted, and told.
    void correct(int seconds);
    // Sets the time left to a whole number of seconds, without a fraction. Callers repaint.
    void setGameTime(int seconds);
    // Writes a whole-minute or last-minute text to both clocks and returns it.
    QString sstime(int seconds);
    QString mstime(int seconds);
    // Lock and unlock the buttons that must not be used while the clock runs.
    void lockDuringPlay();
    void unlockAfterPlay();

    bool running() const { return m_countdown.running(); }
    // Started and not paused since: the start/pause button offers a pause. It stays so when the
    // clock reaches zero, until the next period is set up.
    bool pauseOffered() const { return m_pauseOffered; }
    // The next period is set up: the button offers a start again.
    void offerStart();
    bool runOut() const;
    qint64 remainingMs() const { return m_countdown.remainingMs(); }
    // The text both clocks show now, as last written: the log and the feed quote it.
    const QString &shown() const { return m_shown; }

    Timer *secondTimer = nullptr;
    Timer *tenthTimer = nullptr;

signals:
    // Both clocks now show this text.
    void displayed(const QString &text);
    // The clock was started from a full period; it reached zero.
    void periodStarted();
    void periodEnded();
    // The operator set a new time; the clocks showed `before` and now show `after`.
    void corrected(const QString &before, const QString &after);
    // The clock reached zero: the period-end reset is due in five seconds.
    void resetDue();
    // The game clock leads the shot clock (while it is in use): started, paused, and back in
    // play once the game clock holds more time again or has run out.
    void shotClockStart();
    void shotClockPause();
    void shotClockBackInPlay();
    // In the last minute, with the shot clock out of play, the console's shot clock repeats
    // the game clock's text.
    void shotClockRepeats(const QString &text);

private:
    void wake();
    void showRunState(bool running);
    void schedule();
    void catchUp();
    void reachZero();
    void apply(const clocktext::Reading &reading);
    void writeBoth(const QString &text);

    GameContext &m_game;
    Countdown m_countdown;
    bool m_pauseOffered = false;
    QString m_shown = QStringLiteral("12:00"); // what the windows show before the first write
};
