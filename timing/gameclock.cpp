#include "gameclock.h"

#include "clockkeeper.h"
#include "clocktext.h"
#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "vb.h"

namespace {
const QString kStart = QStringLiteral("开始");
const QString kPause = QStringLiteral("暂停");

quint32 consoleColour(ClockLook look) {
    switch (look) {
    case ClockLook::SetUp: return vb::kYellow;
    case ClockLook::Running: return vb::kGreen;
    case ClockLook::Stopped: return vb::kRed;
    }
    return vb::kRed;
}

quint32 boardColour(ClockLook look) {
    return look == ClockLook::Running ? vb::kGreen : vb::kRed;
}

// The bell, the scoreboard adjustment, the match reset and the exit must not be used while the
// clock runs; "关闭显示屏" stays usable.
void setLockedButtonsEnabled(ConsoleWindow *console, bool enabled) {
    for (PushButton *b : {console->hornButtons[3], console->columnButtons[1], console->columnButtons[2],
                          console->columnButtons[3]})
        b->setEnabled(enabled);
}

} // namespace

GameClockControl::GameClockControl(GameContext &game, ClockKeeper &keeper)
    : QObject(game.consoleWindow), m_game(game), m_keeper(keeper) {
    connect(game.consoleWindow->startButton, &QAbstractButton::clicked, this, &GameClockControl::startOrPause);
    connect(&game.model, &MatchModel::changed, this, [this](Aspects changed) {
        if (changed & Aspect::Clock) paintChanges(m_game.model.match().gameClock, false);
    });
    connect(&game.model, &MatchModel::periodStarted, this, &GameClockControl::periodStarted);
    connect(&game.model, &MatchModel::periodEnded, this, [this] {
        m_game.sounds.periodEnd();
        emit periodEnded();
    });
}

bool GameClockControl::running() const {
    return m_game.model.match().gameClock.running;
}

bool GameClockControl::pauseOffered() const {
    return m_game.model.match().gameClock.pauseOffered;
}

QString GameClockControl::shown() const {
    const GameClock &g = m_game.model.match().gameClock;
    return clocktext::gameText({g.seconds(), g.tenthDigit()});
}

void GameClockControl::paint() {
    paintChanges(m_game.model.match().gameClock, true);
}

// Writes what changed since the last paint: a new tenth repaints the figures alone.
void GameClockControl::paintChanges(const GameClock &clock, bool all) {
    ConsoleWindow *console = m_game.consoleWindow;
    ScoreboardWindow *board = m_game.board;
    all = all || !m_everPainted;
    const QString text = shown();
    if (all || text != m_paintedText) {
        console->clock->setText(text);
        if (board) board->clock->setCaption(text);
        m_paintedText = text;
        emit displayed(text);
    }
    if (all || clock.consoleLook != m_painted.consoleLook)
        vb::setForeColor(console->clock, consoleColour(clock.consoleLook));
    if (board && (all || clock.boardLook != m_painted.boardLook))
        vb::setForeColor(board->clock, boardColour(clock.boardLook));
    if (all || clock.pauseOffered != m_painted.pauseOffered) {
        console->startButton->setCaption(clock.pauseOffered ? kPause : kStart);
        console->startButton->setBackColor(clock.pauseOffered ? vb::kGreen : vb::kRed);
        setLockedButtonsEnabled(console, !clock.pauseOffered);
    }
    if (board && (all || clock.periodOver != m_painted.periodOver)) {
        if (clock.periodOver)
            board->frameLinesRed();
        else
            board->frameLinesNormal();
    }
    m_painted = clock;
    m_everPainted = true;
}

void GameClockControl::startOrPause() {
    if (!m_game.model.startOrPauseClock()) return;
    if (!m_game.hornGuard->isEnabled()) m_game.sounds.clockStartStop();
    ConsoleWindow *console = m_game.consoleWindow;
    console->selectTab(1);
    console->bringToFront(console->matchPanel);
}

void GameClockControl::correct(int seconds) {
    const QString before = shown();
    m_game.model.setGameClock(seconds);
    emit corrected(before, shown());
}
