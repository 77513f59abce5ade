#pragma once

#include <QObject>
#include <memory>

// A monotonic clock in milliseconds. The clocks of the game keep their remaining time against
// it; timers only decide when to look.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nowMs() const = 0;
};

// An interval timer with the enabled/interval behaviour the console's timers have: enabling
// an enabled timer changes nothing; start() always begins a new interval.
class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // A single-shot timer disables itself when it fires.
    virtual void setSingleShot(bool singleShot) = 0;
    void start(int ms) {
        setEnabled(false);
        setInterval(ms);
        setEnabled(true);
    }
signals:
    void timeout();
};

// Where the program gets its clock and timers; tests hand in a virtual one.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual const MonotonicClock &clock() const = 0;
    virtual Timer *createTimer(QObject *parent, int intervalMs, bool singleShot = false) = 0;
};

// The real clock (QElapsedTimer) and precise QTimers.
class SystemTimeSource : public TimeSource {
public:
    SystemTimeSource();
    ~SystemTimeSource() override;
    const MonotonicClock &clock() const override;
    Timer *createTimer(QObject *parent, int intervalMs, bool singleShot = false) override;

private:
    std::unique_ptr<MonotonicClock> m_clock;
};
