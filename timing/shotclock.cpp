#include "shotclock.h"

#include "clocktext.h"
#include "consolewindow.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "vb.h"

ShotClockControl::ShotClockControl(GameContext &game, GameClockControl &clock)
    : QObject(game.consoleWindow), m_game(game), m_clock(clock), m_countdown(game.time.clock()) {
    connect(&clock, &GameClockControl::shotClockStart, this, [this] { press(2); });
    connect(&clock, &GameClockControl::shotClockPause, this, [this] { press(5); });
    connect(&clock, &GameClockControl::shotClockBackInPlay, this, &ShotClockControl::backInPlay);
    connect(&clock, &GameClockControl::shotClockRepeats, this, &ShotClockControl::showOnConsole);
    tickTimer = game.time.createTimer(this, 1000, true);
    refillTimer = game.time.createTimer(this, 1000, true);
    connect(tickTimer, &Timer::timeout, this, &ShotClockControl::tick);
    connect(refillTimer, &Timer::timeout, this, &ShotClockControl::refill);
    for (int i = 0; i < 6; ++i)
        connect(game.consoleWindow->shotClockButtons[i], &QAbstractButton::clicked, this, [this, i] { press(i); });
    connect(game.consoleWindow->shotClockSwitch, &QCheckBox::toggled, this, [this] { m_game.focusStartButton(); });
}

void ShotClockControl::setShotTime(int seconds) {
    m_game.state.shotTime = qint16(seconds);
    m_countdown.set(qint64(seconds) * 1000);
    sync();
}

void ShotClockControl::setRunning(bool running) {
    m_enabled = running;
    sync();
}

// Time counts while the shot clock runs and is in play; while it is out of play its ticks do
// nothing, so no time is lost then either.
void ShotClockControl::sync() {
    const bool counting = m_enabled && !m_game.console.shotOutOfPlay;
    if (counting)
        m_countdown.start();
    else
        m_countdown.pause();
    if (counting)
        tickTimer->start(int(qBound(qint64(0), clocktext::msUntilShotChange(m_countdown.remainingMs()),
                                 qint64(1000))));
    else
        tickTimer->setEnabled(false);
}

void ShotClockControl::setColours(quint32 bgr) {
    vb::setForeColor(m_game.consoleWindow->shotClock, bgr);
    if (m_game.board) vb::setForeColor(m_game.board->shotClock, bgr);
}

void ShotClockControl::showOnConsole(const QString &text) {
    m_consoleShown = text;
    m_game.consoleWindow->shotClock->setText(text);
}

void ShotClockControl::showOnBoard(const QString &text) {
    m_boardShown = text;
    if (m_game.board) m_game.board->shotClock->setCaption(text);
}

void ShotClockControl::pauseSteps() {
    auto *consoleWindow = m_game.consoleWindow;
    consoleWindow->shotClockSwitch->setEnabled(true);
    setRunning(false);
    consoleWindow->shotClockButtons[2]->setVisible(true);
    consoleWindow->shotClockButtons[5]->setVisible(false);
    setColours(vb::kRed);
}

void ShotClockControl::press(int index) {
    auto *consoleWindow = m_game.consoleWindow;
    MatchState &s = m_game.state;
    if (!consoleWindow->shotClockSwitch->isChecked() || s.gameTime == 0) {
        m_game.focusStartButton();
        return;
    }
    switch (index) {
    case 0:
        setShotTime(14);
        if (s.gameTime >= 14) {
            showShotClock();
        } else {
            outOfPlay();
            m_game.focusStartButton();
            return;
        }
        break;
    case 1:
        setShotTime(24);
        if (s.gameTime < 24) {
            m_game.focusStartButton();
            outOfPlay();
            return;
        }
        pauseSteps();
        showShotClock();
        break;
    case 2:
        if (!m_clock.pauseOffered()) {
            m_game.focusStartButton();
            return;
        }
        if (s.shotTime > s.gameTime) {
            outOfPlay();
            m_game.focusStartButton();
            return;
        }
        consoleWindow->shotClockSwitch->setEnabled(false);
        setRunning(true);
        consoleWindow->shotClockButtons[5]->setVisible(true);
        consoleWindow->shotClockButtons[2]->setVisible(false);
        setColours(vb::kGreen);
        break;
    case 3:
        if (s.shotTime < 32767) {
            m_countdown.set(m_countdown.remainingMs() + 1000);
            s.shotTime = qint16(s.shotTime + 1);
            sync();
        }
        showOnConsole(QString::number(s.shotTime));
        break;
    case 4:
        if (s.shotTime > 0) {
            m_countdown.set(qMax<qint64>(0, m_countdown.remainingMs() - 1000));
            s.shotTime = qint16(s.shotTime - 1);
            sync();
            showOnConsole(QString::number(s.shotTime));
        }
        break;
    case 5:
        // A wake that is due but not yet handled is handled before the pause.
        if (m_enabled && !m_game.console.shotOutOfPlay &&
            clocktext::shotSeconds(m_countdown.remainingMs()) != s.shotTime)
            tick();
        pauseSteps();
        break;
    default:
        break;
    }
    m_game.focusStartButton();
}

void ShotClockControl::tick() {
    MatchState &s = m_game.state;
    if (m_game.console.shotOutOfPlay) return;
    const bool counting = m_game.consoleWindow->shotClockSwitch->isChecked();
    // The game clock is held against the count this tick shows, whichever clock ticked first:
    // equal time left keeps the shot clock in play.
    const qint16 next = counting ? qMax<qint16>(0, clocktext::shotSeconds(m_countdown.remainingMs())) : s.shotTime;
    if (s.gameTime < next) {
        outOfPlay();
        return;
    }
    if (!counting) {
        tickTimer->start(1000); // ticks do nothing more while the shot clock is switched off
        return;
    }
    s.shotTime = next;
    showShotClock();
    if (m_enabled) sync();
}

void ShotClockControl::showShotClock() {
    MatchState &s = m_game.state;
    const QString text = QString::number(s.shotTime);
    showOnConsole(text);
    showOnBoard(text);
    if (s.shotTime != 0) return;
    setColours(vb::kRed);
    refillTimer->setEnabled(true);
    m_game.hornGuard->setEnabled(true);
    setRunning(false);
    m_game.sounds.pauseSignal();
    m_game.console.shotOutOfPlay = false;
    setShotTime(24);
}

void ShotClockControl::refill() {
    setShotTime(24);
    showShotClock();
    setColours(vb::kGreen);
    press(5);
    refillTimer->setEnabled(false);
}

void ShotClockControl::outOfPlay() {
    auto *consoleWindow = m_game.consoleWindow;
    for (PushButton *b : consoleWindow->shotClockButtons)
        b->setEnabled(false);
    showOnConsole(QStringLiteral("0"));
    showOnBoard(QString());
    consoleWindow->shotClockButtonFrame->setEnabled(false);
    m_game.console.shotOutOfPlay = true;
    sync();
    press(5);
    setShotTime(24);
}

void ShotClockControl::backInPlay() {
    auto *consoleWindow = m_game.consoleWindow;
    for (PushButton *b : consoleWindow->shotClockButtons)
        b->setEnabled(true);
    showOnConsole(QStringLiteral("24"));
    showOnBoard(QStringLiteral("24"));
    m_game.console.shotOutOfPlay = false;
    consoleWindow->shotClockButtonFrame->setEnabled(true);
    sync();
}
