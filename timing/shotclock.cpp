#include "shotclock.h"

#include "clockkeeper.h"
#include "clocktext.h"
#include "gamecontext.h"

ShotClockControl::ShotClockControl(GameContext &game, ClockKeeper &keeper)
    : QObject(&game.model), m_game(game) {
    Q_UNUSED(keeper); // its timers are made before the refill's, which they precede at a tie
    refillTimer = game.time.createTimer(this, 1000, true);
    connect(refillTimer, &Timer::timeout, this, [this] {
        refillTimer->setEnabled(false);
        m_game.model.refillShotClock();
    });
    // At an expiry the figures show 0 for a second, with the pause signal; the clock's own stop
    // signal is kept quiet meanwhile.
    connect(&game.model, &MatchModel::shotClockExpired, this, [this] {
        refillTimer->setEnabled(true);
        m_game.hornGuard->setEnabled(true);
        m_game.sounds.pauseSignal();
    });
}

void ShotClockControl::setEnabled(bool on) {
    m_game.model.setShotClockEnabled(on);
    m_game.focusStartButton();
}

bool ShotClockControl::running() const {
    return m_game.model.match().shotClock.running;
}

QString ShotClockControl::consoleShown() const {
    const Match &m = m_game.model.match();
    const ShotClock &shot = m.shotClock;
    // Out of play in the last minute, the console's figures repeat the game clock's time.
    if (shot.consoleShowsGameTime) {
        const qint32 tenths = *shot.consoleShowsGameTime;
        return clocktext::gameText({qint16(tenths / 10), tenths >= 600 ? qint16(10) : qint16(tenths % 10)});
    }
    if (!shot.inPlay) return QStringLiteral("0");
    return QString::number(shot.consoleShows);
}

QString ShotClockControl::boardShown() const {
    const ShotClock &shot = m_game.model.match().shotClock;
    return shot.inPlay ? QString::number(shot.boardShows) : QString();
}

void ShotClockControl::press(int index) {
    MatchModel &model = m_game.model;
    switch (index) {
    case 0: model.resetShotClock14(); break;
    case 1: model.resetShotClock24(); break;
    case 2: model.startShotClock(); break;
    case 3: model.shotClockPlusOne(); break;
    case 4: model.shotClockMinusOne(); break;
    case 5: model.pauseShotClock(); break;
    default: break;
    }
    m_game.focusStartButton();
}
