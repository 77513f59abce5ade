/*
 * Backs the clock and timer interfaces with QElapsedTimer and QTimer. SystemTimeSource owns one
 * clock, started when the source is built, and creates timers that belong to the parent given.
 * Each QTimer's timeout is passed on as Timer::timeout, so callers connect to the interface alone.
 */
#include "timesource.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class ElapsedClock : public MonotonicClock {
public:
    // Readings count from this moment, so only differences between them carry meaning.
    ElapsedClock() { m_elapsed.start(); }
    qint64 nowMs() const override { return m_elapsed.elapsed(); }

private:
    QElapsedTimer m_elapsed;
};

class QtTimer : public Timer {
public:
    QtTimer(QObject *parent, int intervalMs, bool singleShot) : Timer(parent), m_timer(this) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        m_timer.setSingleShot(singleShot);
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void setEnabled(bool enabled) override {
        // QTimer::start() on an active timer would restart its interval, so a running one is left
        // alone.
        if (enabled && !m_timer.isActive())
            m_timer.start();
        else if (!enabled)
            m_timer.stop();
    }
    bool isEnabled() const override { return m_timer.isActive(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }

private:
    QTimer m_timer;
};

} // namespace

SystemTimeSource::SystemTimeSource() : m_clock(std::make_unique<ElapsedClock>()) {}
SystemTimeSource::~SystemTimeSource() = default;

const MonotonicClock &SystemTimeSource::clock() const {
    return *m_clock;
}

Timer *SystemTimeSource::createTimer(QObject *parent, int intervalMs, bool singleShot) {
    return new QtTimer(parent, intervalMs, singleShot);
}
