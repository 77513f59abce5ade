#pragma once

#include "timesource.h"

#include <QList>
#include <QPointer>
#include <functional>

// Virtual time for tests: advance() moves the clock to each due timeout in order and fires
// it, so timer-driven behaviour is checked exactly and without sleeping.
class FakeTimeSource : public TimeSource {
public:
    class FakeTimer;

    const MonotonicClock &clock() const override { return m_clock; }
    Timer *createTimer(QObject *parent, int intervalMs, bool singleShot = false) override;

    qint64 now() const { return m_clock.now; }
    // Runs every timeout that falls due within `ms`, then stands at now + ms.
    void advance(qint64 ms);
    // Called after every timeout fired, with the time it fired at.
    std::function<void(qint64)> afterFire;
    // The timers enabled now that fire again and again at this interval.
    int repeatingTimers(int intervalMs) const;

private:
    struct Clock : MonotonicClock {
        qint64 now = 1'000'000;
        qint64 nowMs() const override { return now; }
    } m_clock;
    QList<QPointer<FakeTimer>> m_timers;
};

class FakeTimeSource::FakeTimer : public Timer {
public:
    FakeTimer(QObject *parent, FakeTimeSource &source, int interval, bool singleShot)
        : Timer(parent), m_source(source), m_interval(interval), m_singleShot(singleShot) {}
    void setInterval(int ms) override {
        m_interval = ms;
        if (m_enabled)
            m_due = m_source.now() + qMax(0, ms);
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override {
        if (enabled && !m_enabled)
            m_due = m_source.now() + qMax(0, m_interval);
        m_enabled = enabled;
    }
    bool isEnabled() const override { return m_enabled; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

    FakeTimeSource &m_source;
    int m_interval;
    bool m_singleShot;
    bool m_enabled = false;
    qint64 m_due = 0;
};

inline Timer *FakeTimeSource::createTimer(QObject *parent, int intervalMs, bool singleShot) {
    auto *timer = new FakeTimer(parent, *this, intervalMs, singleShot);
    m_timers.append(timer);
    return timer;
}

inline int FakeTimeSource::repeatingTimers(int intervalMs) const {
    int n = 0;
    for (const auto &t : m_timers)
        if (t && t->m_enabled && !t->m_singleShot && t->m_interval == intervalMs) ++n;
    return n;
}

inline void FakeTimeSource::advance(qint64 ms) {
    const qint64 target = m_clock.now + ms;
    for (;;) {
        FakeTimer *next = nullptr;
        for (const auto &t : m_timers) {
            if (t && t->m_enabled && t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        m_clock.now = qMax(m_clock.now, next->m_due);
        if (next->m_singleShot)
            next->m_enabled = false;
        else
            next->m_due = m_clock.now + qMax(1, next->m_interval);
        emit next->timeout();
        if (afterFire)
            afterFire(m_clock.now);
    }
    m_clock.now = target;
}
