#pragma once

#include "countdown.h"
#include "matchmodel.h"

#include <QObject>

class TimeSource;
class Timer;

// Keeps the running time of the game clock and the shot clock against the monotonic clock, and
// reports each new shown value to the match model. The timers only wake it at the moment a shown
// value changes: whole seconds (`secondTimer`) and tenths in the last minute (`tenthTimer`) for
// the game clock, seconds (`shotTimer`) for the shot clock.
class ClockKeeper : public QObject, public Timekeeper {
    Q_OBJECT
public:
    ClockKeeper(TimeSource &time, MatchModel &model, QObject *parent);

    void setGameTime(qint32 tenths) override;
    void runGameClock(bool running) override;
    void setShotTime(qint16 seconds) override;
    void moveShotTime(int seconds) override;
    void runShotClock(bool counting) override;
    void catchUpGameClock() override;
    void catchUpShotClock() override;

    bool gameClockRunning() const { return m_game.running(); }
    qint64 gameRemainingMs() const { return m_game.remainingMs(); }
    qint64 shotRemainingMs() const { return m_shot.remainingMs(); }

    Timer *secondTimer = nullptr;
    Timer *tenthTimer = nullptr;
    Timer *shotTimer = nullptr;

private:
    void wakeGameClock();
    void scheduleGameClock();
    void reachZero();
    void syncShotClock();
    void tickShotClock();

    MatchModel &m_model;
    Countdown m_game;
    Countdown m_shot;
    bool m_shotCounting = false;
};
