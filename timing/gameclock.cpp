#include "gameclock.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "periods.h"
#include "periodtext.h"
#include "scoreboardwindow.h"
#include "vb.h"

namespace {
const QString kStart = QStringLiteral("开始");
const QString kPause = QStringLiteral("暂停");
} // namespace

GameClockControl::GameClockControl(GameContext &game)
    : QObject(game.consoleWindow), m_game(game), m_countdown(game.time.clock()) {
    secondTimer = game.time.createTimer(this, 1000, true);
    tenthTimer = game.time.createTimer(this, 94, true);
    connect(secondTimer, &Timer::timeout, this, &GameClockControl::wake);
    connect(tenthTimer, &Timer::timeout, this, &GameClockControl::wake);
    connect(game.consoleWindow->startButton, &QAbstractButton::clicked, this, &GameClockControl::startOrPause);
}

bool GameClockControl::runOut() const {
    return m_game.state.gameTime == 0 && m_game.console.tenth == 10;
}

void GameClockControl::writeBoth(const QString &text) {
    m_shown = text;
    m_game.consoleWindow->clock->setText(text);
    if (m_game.board) m_game.board->clock->setCaption(text);
    emit displayed(text);
}

QString GameClockControl::sstime(int seconds) {
    const QString text = clocktext::sstime(seconds);
    writeBoth(text);
    return text;
}

QString GameClockControl::mstime(int seconds) {
    const QString text = clocktext::mstime(seconds, m_game.console.tenth);
    writeBoth(text);
    return text;
}

void GameClockControl::apply(const clocktext::Reading &reading) {
    m_game.state.gameTime = reading.gameTime;
    m_game.console.tenth = reading.tenth;
    if (reading.tenth == 10)
        sstime(reading.gameTime);
    else
        mstime(reading.gameTime);
}

void GameClockControl::setGameTime(int seconds) {
    m_countdown.set(qint64(seconds) * 1000);
    m_game.state.gameTime = qint16(seconds);
    m_game.console.tenth = clocktext::gameReading(qint64(seconds) * 1000).tenth;
    if (m_countdown.running()) schedule();
}

void GameClockControl::repaintClocks() {
    apply(clocktext::gameReading(m_countdown.remainingMs()));
    auto *consoleWindow = m_game.consoleWindow;
    if (m_game.state.gameTime < 60 && consoleWindow->shotClockSwitch->isChecked() && m_game.console.shotOutOfPlay)
        emit shotClockRepeats(m_shown);
}

void GameClockControl::correct(int seconds) {
    const QString before = m_shown;
    setGameTime(seconds);
    repaintClocks();
    emit corrected(before, m_shown);
}

namespace {
// The bell, the scoreboard adjustment, the match reset and the exit must not be used while the
// clock runs; "关闭显示屏" stays usable.
void setLockedButtonsEnabled(ConsoleWindow *consoleWindow, bool enabled) {
    for (PushButton *b : {consoleWindow->hornButtons[3], consoleWindow->columnButtons[1], consoleWindow->columnButtons[2], consoleWindow->columnButtons[3]})
        b->setEnabled(enabled);
}
} // namespace

void GameClockControl::lockDuringPlay() {
    setLockedButtonsEnabled(m_game.consoleWindow, false);
}

void GameClockControl::unlockAfterPlay() {
    setLockedButtonsEnabled(m_game.consoleWindow, true);
}

void GameClockControl::offerStart() {
    m_game.consoleWindow->startButton->setCaption(kStart);
    m_pauseOffered = false;
}

void GameClockControl::startOrPause() {
    auto *consoleWindow = m_game.consoleWindow;
    const qint16 gameTime = m_game.state.gameTime;
    if (gameTime < 0 || runOut()) return;
    if (!m_pauseOffered) {
        const bool fullPeriod =
            m_countdown.remainingMs() == qint64(periodtext::length(m_game.state, m_game.console)) * 1000;
        m_countdown.start();
        if (fullPeriod) emit periodStarted();
        schedule();
        showRunState(true);
        if (consoleWindow->shotClockSwitch->isChecked()) emit shotClockStart();
    } else {
        catchUp();
        if (runOut()) return; // the clock reached zero at this very moment
        m_countdown.pause();
        secondTimer->setEnabled(false);
        tenthTimer->setEnabled(false);
        apply(clocktext::gameReading(m_countdown.remainingMs()));
        showRunState(false);
        if (consoleWindow->shotClockSwitch->isChecked()) emit shotClockPause();
    }
    if (!m_game.hornGuard->isEnabled()) m_game.sounds.clockStartStop();
    consoleWindow->selectTab(1);
    consoleWindow->bringToFront(consoleWindow->matchPanel);
}

// Colours, caption and locked buttons of a clock that has just started or stopped.
void GameClockControl::showRunState(bool running) {
    auto *consoleWindow = m_game.consoleWindow;
    const quint32 colour = running ? vb::kGreen : vb::kRed;
    vb::setForeColor(consoleWindow->clock, colour);
    if (m_game.board) vb::setForeColor(m_game.board->clock, colour);
    consoleWindow->startButton->setBackColor(vb::foreColor(consoleWindow->clock));
    consoleWindow->startButton->setCaption(running ? kPause : kStart);
    m_pauseOffered = running;
    if (running)
        lockDuringPlay();
    else
        unlockAfterPlay();
}

void GameClockControl::schedule() {
    const qint64 remaining = m_countdown.remainingMs();
    const bool wholeSeconds = clocktext::gameReading(qMax<qint64>(remaining, 0)).tenth == 10;
    Timer *next = wholeSeconds ? secondTimer : tenthTimer;
    Timer *other = wholeSeconds ? tenthTimer : secondTimer;
    other->setEnabled(false);
    next->start(int(qMin<qint64>(clocktext::msUntilGameChange(remaining), 60000)));
}

// A wake that is due but not yet handled (the event loop was busy) is handled first.
void GameClockControl::catchUp() {
    if (!m_countdown.running()) return;
    const auto reading = clocktext::gameReading(qMax<qint64>(m_countdown.remainingMs(), 0));
    if (m_countdown.remainingMs() <= 0 ||
        reading != clocktext::Reading{m_game.state.gameTime, m_game.console.tenth})
        wake();
}

void GameClockControl::wake() {
    if (!m_countdown.running()) return;
    const qint64 remaining = m_countdown.remainingMs();
    if (remaining <= 0) {
        reachZero();
        return;
    }
    const auto reading = clocktext::gameReading(remaining);
    if (reading != clocktext::Reading{m_game.state.gameTime, m_game.console.tenth}) {
        apply(reading);
        // The shot clock comes back into play once the game clock holds more time again.
        if (m_game.console.shotOutOfPlay &&
            (reading.tenth == 10 || m_game.state.shotTime < m_game.state.gameTime))
            emit shotClockBackInPlay();
    }
    schedule();
}

void GameClockControl::reachZero() {
    m_countdown.set(0);
    m_countdown.pause();
    secondTimer->setEnabled(false);
    tenthTimer->setEnabled(false);
    m_game.state.gameTime = 0;
    m_game.console.tenth = 0;
    mstime(0);
    if (m_game.board) {
        vb::setForeColor(m_game.board->clock, vb::kRed);
        m_game.board->frameLinesRed();
    }
    m_game.sounds.periodEnd();
    emit resetDue();
    emit shotClockBackInPlay();
    // Run out: the clock stands at "0.0" and cannot be started before the period-end reset.
    m_game.console.tenth = 10;
    emit periodEnded();
}
