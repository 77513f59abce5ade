#pragma once

#include "timesource.h"

// Time left on a clock, kept against the monotonic clock while it runs, so that the display
// timers' lateness never turns into drift. Pausing freezes the exact remainder.
class Countdown {
public:
    explicit Countdown(const MonotonicClock &clock) : m_clock(clock) {}

    void set(qint64 remainingMs);
    qint64 remainingMs() const; // may fall below zero while running past the end
    bool running() const { return m_running; }
    void start();
    void pause();

private:
    const MonotonicClock &m_clock;
    bool m_running = false;
    qint64 m_remaining = 0; // while paused
    qint64 m_deadline = 0;  // while running
};
