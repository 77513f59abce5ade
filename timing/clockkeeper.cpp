/*
 * Holds two millisecond countdowns and turns them into the figures the match model stores. The
 * model commands them through the Timekeeper overrides; in return, a timer wake reads the time
 * left, reports the shown value and sets the timer for the next change. The time left comes from
 * the countdown, not from counting ticks, so a late wake does not slow the clock. The catch-up
 * calls make the same report without waiting for the timer.
 */
#include "clockkeeper.h"

#include "clocktext.h"
#include "timesource.h"

namespace {

// The time the game clock shows for a reading, in tenths: whole seconds from a minute up.
qint32 shownTenths(const clocktext::Reading &reading) {
    // A tenth of 10 marks a reading in whole seconds and adds nothing: 75 seconds with tenth 10
    // gives 750, 9 seconds with tenth 4 gives 94.
    return qint32(reading.gameTime) * 10 + (reading.tenth == 10 ? 0 : reading.tenth);
}

} // namespace

ClockKeeper::ClockKeeper(TimeSource &time, MatchModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_game(time.clock()), m_shot(time.clock()) {
    secondTimer = time.createTimer(this, 1000, true);
    tenthTimer = time.createTimer(this, 94, true);
    shotTimer = time.createTimer(this, 1000, true);
    connect(secondTimer, &Timer::timeout, this, &ClockKeeper::wakeGameClock);
    connect(tenthTimer, &Timer::timeout, this, &ClockKeeper::wakeGameClock);
    connect(shotTimer, &Timer::timeout, this, &ClockKeeper::tickShotClock);
    m_game.set(qint64(model.match().gameClock.tenths) * 100);
    m_shot.set(qint64(model.match().shotClock.seconds) * 1000);
    model.setTimekeeper(*this);
}

// The game clock

void ClockKeeper::setGameTime(qint32 tenths) {
    m_game.set(qint64(tenths) * 100);
    if (m_game.running()) scheduleGameClock();
}

void ClockKeeper::runGameClock(bool running) {
    if (running) {
        m_game.start();
        scheduleGameClock();
    } else {
        m_game.pause();
        secondTimer->setEnabled(false);
        tenthTimer->setEnabled(false);
    }
}

void ClockKeeper::scheduleGameClock() {
    const qint64 remaining = m_game.remainingMs();
    const bool wholeSeconds = clocktext::gameReading(qMax<qint64>(remaining, 0)).tenth == 10;
    Timer *next = wholeSeconds ? secondTimer : tenthTimer;
    Timer *other = wholeSeconds ? tenthTimer : secondTimer;
    other->setEnabled(false);
    next->start(int(qMin<qint64>(clocktext::msUntilGameChange(remaining), 60000)));
}

// A value that is due but not reported yet (the event loop was busy) is reported first.
void ClockKeeper::catchUpGameClock() {
    if (!m_game.running()) return;
    const qint64 remaining = m_game.remainingMs();
    const auto reading = clocktext::gameReading(qMax<qint64>(remaining, 0));
    // Zero is passed on even if the model already holds 0 tenths, because the wake is what carries
    // out the stop.
    if (remaining <= 0 || shownTenths(reading) != m_model.match().gameClock.tenths) wakeGameClock();
}

void ClockKeeper::wakeGameClock() {
    if (!m_game.running()) return;
    const qint64 remaining = m_game.remainingMs();
    if (remaining <= 0) {
        reachZero();
        return;
    }
    m_model.gameClockReads(shownTenths(clocktext::gameReading(remaining)));
    // Asked again after the report, since the model holds this object as its timekeeper and may
    // have paused the clock meanwhile.
    if (m_game.running()) scheduleGameClock();
}

void ClockKeeper::reachZero() {
    // The countdown is stopped at zero before the model is told, so a wake that still arrives
    // finds it not running and returns.
    m_game.set(0);
    m_game.pause();
    secondTimer->setEnabled(false);
    tenthTimer->setEnabled(false);
    m_model.gameClockReachedZero();
}

// The shot clock

void ClockKeeper::setShotTime(qint16 seconds) {
    m_shot.set(qint64(seconds) * 1000);
    syncShotClock();
}

void ClockKeeper::moveShotTime(int seconds) {
    // The step is added to the exact time left, which keeps the part-second: 7400 ms plus one
    // second is 8400, while 600 ms minus one second stops at 0.
    m_shot.set(qMax<qint64>(0, m_shot.remainingMs() + qint64(seconds) * 1000));
    syncShotClock();
}

void ClockKeeper::runShotClock(bool counting) {
    m_shotCounting = counting;
    syncShotClock();
}

// Time counts while the shot clock runs and is in play; otherwise no time is lost.
void ClockKeeper::syncShotClock() {
    if (m_shotCounting)
        m_shot.start();
    else
        m_shot.pause();
    if (m_shotCounting)
        shotTimer->start(int(qBound(qint64(0), clocktext::msUntilShotChange(m_shot.remainingMs()), qint64(1000))));
    else
        shotTimer->setEnabled(false);
}

void ClockKeeper::catchUpShotClock() {
    if (m_shotCounting && clocktext::shotSeconds(m_shot.remainingMs()) != m_model.match().shotClock.seconds)
        tickShotClock();
}

void ClockKeeper::tickShotClock() {
    // Out of play, the tick ends without setting the timer again; the next syncShotClock while
    // counting does that.
    if (!m_model.match().shotClock.inPlay) return;
    const bool switchedOn = m_model.match().shotClock.enabled;
    m_model.shotClockReads(clocktext::shotSeconds(m_shot.remainingMs()));
    // Switched off, the ticks go on doing nothing but looking once a second.
    if (!switchedOn && m_model.match().shotClock.inPlay)
        shotTimer->start(1000);
    else if (m_shotCounting)
        syncShotClock();
}
