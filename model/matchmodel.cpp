#include "matchmodel.h"

#include <utility>

namespace {

// Counts are 16-bit: a plus that would pass 32767 leaves the value as it is; a minus stops at 0.
void plus(qint16 &value, int amount) {
    if (int(value) + amount <= 32767) value = qint16(value + amount);
}
void minusOne(qint16 &value) {
    if (value > 0) --value;
}
void plusOrMinusOne(qint16 &value, int delta) {
    if (delta == 1)
        plus(value, 1);
    else if (delta == -1)
        minusOne(value);
}

bool isSlot(int slot) { return slot >= 0 && slot < kPlayerSlots; }

} // namespace

// One operation, however many steps it takes: the outermost tells what changed once the match
// is whole again, then what happened.
class MatchModel::Change {
public:
    explicit Change(MatchModel &model) : m(model) {
        if (m.m_depth++ == 0) m.m_before = m.m_match;
    }
    ~Change() {
        if (--m.m_depth > 0) return;
        const Aspects aspects = differences(m.m_before, m.m_match);
        if (aspects) emit m.changed(aspects);
        const QList<Event> events = std::exchange(m.m_events, {});
        for (Event e : events) {
            switch (e) {
            case Event::PeriodStarted: emit m.periodStarted(); break;
            case Event::PeriodEnded: emit m.periodEnded(); break;
            case Event::NextPeriodSet: emit m.nextPeriodSet(); break;
            case Event::EndsSwitched: emit m.endsSwitched(); break;
            case Event::ShotClockExpired: emit m.shotClockExpired(); break;
            }
        }
    }

private:
    MatchModel &m;
};

MatchModel::MatchModel(QObject *parent) : QObject(parent) {}

MatchModel::MatchModel(Timekeeper &timekeeper, QObject *parent)
    : QObject(parent), m_timekeeper(&timekeeper) {}

// Names

void MatchModel::setTitle(const QString &title) {
    Change c(*this);
    m_match.title = title;
}

void MatchModel::setTeamName(Side side, const QString &name) {
    Change c(*this);
    m_match.team(side).name = name.trimmed();
}

void MatchModel::setCoach(Side side, const QString &coach) {
    Change c(*this);
    m_match.team(side).coach = coach.trimmed();
}

void MatchModel::setColour(Side side, const QString &colour) {
    Change c(*this);
    m_match.team(side).colour = colour;
}

void MatchModel::saveSetup(const Setup &setup) {
    Change c(*this);
    for (std::size_t i = 0; i < 2; ++i)
        m_match.referees[i] = setup.referees[i].trimmed();
    if (setup.periodLength) m_match.periodLength = qint16(*setup.periodLength);
    if (setup.overtimeLength) m_match.overtimeLength = qint16(*setup.overtimeLength);
    choosePeriod(setup.period);
}

void MatchModel::setOvertimeLength(int seconds) {
    Change c(*this);
    m_match.overtimeLength = qint16(seconds);
}

void MatchModel::saveRoster(Side side, const QString &teamName, const QString &coach,
                            const QList<RosterRow> &rows) {
    Change c(*this);
    Team &team = m_match.team(side);
    // The slots are emptied; a number without a name means nothing and stays as it was.
    for (Player &p : team.players) {
        p.name.clear();
        p.points = 0;
        p.fouls = 0;
    }
    team.name = teamName.trimmed();
    team.coach = coach.trimmed();
    int onCourt = 0;
    for (const RosterRow &row : rows)
        onCourt += row.onCourt && !row.name.trimmed().isEmpty() ? 1 : 0;
    int on = 0, off = onCourt;
    for (const RosterRow &row : rows) {
        if (row.name.trimmed().isEmpty()) continue;
        const int slot = row.onCourt ? on++ : off++;
        if (!isSlot(slot)) continue;
        Player &p = team.player(slot);
        p.number = row.number;
        p.name = row.name.trimmed();
        p.points = row.points;
        p.fouls = row.fouls;
    }
}

// Points, fouls, timeouts, the arrow and the ends

void MatchModel::addPoints(Side side, int points) {
    if (points < 1 || points > 3) return;
    Change c(*this);
    Team &team = m_match.team(side);
    plus(team.total, points);
    m_match.waitingPoints[index(side)] = qint16(points);
    team.latestPoints = qint16(points);
    if (m_match.scoreByNumber[index(side)]) m_match.picker(side) = Picker::Points;
}

void MatchModel::correctTotal(Side side, int delta) {
    Change c(*this);
    plusOrMinusOne(m_match.team(side).total, delta);
}

void MatchModel::setScoreByNumber(Side side, bool on) {
    Change c(*this);
    m_match.scoreByNumber[index(side)] = on;
}

void MatchModel::openFoulPicker(Side side) {
    Change c(*this);
    m_match.picker(side) = Picker::Foul;
}

MatchModel::Picked MatchModel::pick(Side side, int slot) {
    const Picker mode = m_match.picker(side);
    if (mode == Picker::Closed || !isSlot(slot)) return Picked::Nothing;
    Change c(*this);
    if (mode == Picker::Foul)
        foul(side, slot);
    else
        creditPlayer(side, slot);
    m_match.picker(side) = Picker::Closed;
    return mode == Picker::Foul ? Picked::Foul : Picked::Points;
}

void MatchModel::cancelPick(Side side) {
    Change c(*this);
    m_match.picker(side) = Picker::Closed;
}

void MatchModel::creditPlayer(Side side, int slot) {
    if (!isSlot(slot)) return;
    Change c(*this);
    plus(m_match.team(side).player(slot).points, m_match.waitingPoints[index(side)]);
}

void MatchModel::foul(Side side, int slot) {
    if (!isSlot(slot)) return;
    Change c(*this);
    Team &team = m_match.team(side);
    plus(team.player(slot).fouls, 1);
    plus(team.teamFouls, 1);
}

void MatchModel::correctTeamFouls(Side side, int delta) {
    Change c(*this);
    plusOrMinusOne(m_match.team(side).teamFouls, delta);
}

bool MatchModel::timeout(Side side) {
    Change c(*this);
    plus(m_match.team(side).timeouts, 1);
    m_match.arrow = arrowToward(side);
    const bool started = m_match.gameClock.pauseOffered;
    if (started) toggleClock();
    return started;
}

void MatchModel::undoTimeout(Side side) {
    Change c(*this);
    minusOne(m_match.team(side).timeouts);
}

void MatchModel::setArrow(Side side) {
    Change c(*this);
    m_match.arrow = arrowToward(side);
}

void MatchModel::clearArrow() {
    Change c(*this);
    m_match.arrow = Arrow::None;
}

void MatchModel::switchEnds() {
    Change c(*this);
    swapEnds();
}

// The teams change ends with everything of theirs; the arrow keeps pointing at its team. An
// open picker lists the players of the team that has left: both close, as a cancel does.
void MatchModel::swapEnds() {
    m_match.pickers.fill(Picker::Closed);
    std::swap(m_match.teams[0], m_match.teams[1]);
    if (m_match.arrow == Arrow::TowardA)
        m_match.arrow = Arrow::TowardB;
    else if (m_match.arrow == Arrow::TowardB)
        m_match.arrow = Arrow::TowardA;
    m_events << Event::EndsSwitched;
}

// The game clock

bool MatchModel::startOrPauseClock() {
    Change c(*this);
    return toggleClock();
}

bool MatchModel::startClock() {
    if (m_match.gameClock.pauseOffered) return false;
    return startOrPauseClock();
}

bool MatchModel::pauseClock() {
    if (!m_match.gameClock.pauseOffered) return false;
    return startOrPauseClock();
}

bool MatchModel::toggleClock() {
    GameClock &g = m_match.gameClock;
    if (g.seconds() < 0 || g.runOut) return false;
    if (!g.pauseOffered) {
        const bool fullPeriod = !g.ranSinceSet && g.tenths == m_match.fullLength() * 10;
        g.running = g.ranSinceSet = g.pauseOffered = true;
        g.consoleLook = g.boardLook = ClockLook::Running;
        m_timekeeper->runGameClock(true);
        if (fullPeriod) m_events << Event::PeriodStarted;
        if (m_match.shotClock.enabled) shotStart();
    } else {
        // A value that fell due meanwhile comes first; it may be the zero, which stops the clock.
        m_timekeeper->catchUpGameClock();
        if (g.runOut) return false;
        g.running = g.pauseOffered = false;
        g.consoleLook = g.boardLook = ClockLook::Stopped;
        m_timekeeper->runGameClock(false);
        if (m_match.shotClock.enabled) shotPause();
    }
    return true;
}

void MatchModel::setGameClock(int seconds) {
    Change c(*this);
    setGameTime(seconds);
}

void MatchModel::setGameTime(int seconds) {
    m_match.setGameTime(seconds);
    m_timekeeper->setGameTime(m_match.gameClock.tenths);
}

void MatchModel::gameClockReads(qint32 tenths) {
    GameClock &g = m_match.gameClock;
    if (tenths == g.tenths) return;
    Change c(*this);
    g.tenths = tenths;
    // The shot clock comes back into play once the game clock holds more time again.
    const ShotClock &shot = m_match.shotClock;
    if (!shot.inPlay && (g.tenthDigit() == 10 || shot.seconds < g.seconds())) backInPlay();
}

void MatchModel::gameClockReachedZero() {
    Change c(*this);
    GameClock &g = m_match.gameClock;
    g.tenths = 0;
    g.running = false;
    g.runOut = g.periodOver = true;
    g.boardLook = ClockLook::Stopped;
    m_timekeeper->runGameClock(false);
    backInPlay();
    m_events << Event::PeriodEnded;
}

// The shot clock

// What every control of the shot clock asks first.
bool MatchModel::shotClockUsable() const {
    return m_match.shotClock.enabled && m_match.gameClock.seconds() != 0;
}

// The operator's controls are locked while the shot clock is out of play.
bool MatchModel::shotControlsAct() const {
    return shotClockUsable() && m_match.shotClock.inPlay;
}

void MatchModel::setShotTime(qint16 seconds) {
    m_match.shotClock.seconds = seconds;
    m_timekeeper->setShotTime(seconds);
    syncShotClock();
}

void MatchModel::syncShotClock() {
    m_timekeeper->runShotClock(m_match.shotClock.counting());
}

// Both figures show the count; at 0 the shot clock expires: the figures keep showing 0 for a
// second while the count already stands at 24, and the game clock runs on.
void MatchModel::showShotClock() {
    ShotClock &shot = m_match.shotClock;
    shot.consoleShows = shot.boardShows = shot.seconds;
    shot.consoleShowsGameTime.reset();
    if (shot.seconds != 0) return;
    shot.look = ClockLook::Stopped;
    shot.running = false;
    syncShotClock();
    shot.inPlay = true;
    setShotTime(24);
    m_events << Event::ShotClockExpired;
}

void MatchModel::shotPauseSteps() {
    ShotClock &shot = m_match.shotClock;
    shot.offered = ShotControl::Start;
    shot.running = false;
    syncShotClock();
    shot.look = ClockLook::Stopped;
}

// The shot clock never runs while the game clock stands, nor when it would outlast it.
void MatchModel::shotStart() {
    if (!shotClockUsable() || !m_match.gameClock.pauseOffered) return;
    ShotClock &shot = m_match.shotClock;
    if (shot.seconds > m_match.gameClock.seconds()) {
        outOfPlay();
        return;
    }
    shot.offered = ShotControl::Pause;
    shot.running = true;
    syncShotClock();
    shot.look = ClockLook::Running;
}

void MatchModel::shotPause() {
    if (!shotClockUsable()) return;
    m_timekeeper->catchUpShotClock();
    shotPauseSteps();
}

void MatchModel::outOfPlay() {
    ShotClock &shot = m_match.shotClock;
    shot.inPlay = false;
    shot.consoleShowsGameTime.reset();
    syncShotClock();
    shotPause();
    setShotTime(24);
}

// The figures show 24 again; the count, the running state and the colours stay as they are.
void MatchModel::backInPlay() {
    ShotClock &shot = m_match.shotClock;
    shot.inPlay = true;
    shot.consoleShows = shot.boardShows = 24;
    shot.consoleShowsGameTime.reset();
    syncShotClock();
}

void MatchModel::resetShotClock24() {
    if (!shotControlsAct()) return;
    Change c(*this);
    setShotTime(24);
    if (m_match.gameClock.seconds() < 24) {
        outOfPlay();
        return;
    }
    shotPauseSteps();
    showShotClock();
}

void MatchModel::resetShotClock14() {
    if (!shotControlsAct()) return;
    Change c(*this);
    setShotTime(14);
    if (m_match.gameClock.seconds() >= 14)
        showShotClock();
    else
        outOfPlay();
}

void MatchModel::startShotClock() {
    if (!shotControlsAct()) return;
    Change c(*this);
    shotStart();
}

void MatchModel::pauseShotClock() {
    if (!shotControlsAct()) return;
    Change c(*this);
    shotPause();
}

void MatchModel::startOrPauseShotClock() {
    if (m_match.shotClock.offered == ShotControl::Pause)
        pauseShotClock();
    else
        startShotClock();
}

// A correction shows on the console at once and on the board at the next tick or reset.
void MatchModel::shotClockPlusOne() {
    if (!shotControlsAct()) return;
    Change c(*this);
    ShotClock &shot = m_match.shotClock;
    if (shot.seconds < 32767) {
        ++shot.seconds;
        m_timekeeper->moveShotTime(1);
    }
    shot.consoleShows = shot.seconds;
}

// Reaching 0 this way does not expire the shot clock; a running one expires at its next tick.
void MatchModel::shotClockMinusOne() {
    if (!shotControlsAct()) return;
    Change c(*this);
    ShotClock &shot = m_match.shotClock;
    if (shot.seconds <= 0) return;
    --shot.seconds;
    m_timekeeper->moveShotTime(-1);
    shot.consoleShows = shot.seconds;
}

void MatchModel::setShotClockEnabled(bool enabled) {
    Change c(*this);
    m_match.shotClock.enabled = enabled;
}

void MatchModel::refillShotClock() {
    Change c(*this);
    setShotTime(24);
    showShotClock();
    m_match.shotClock.look = ClockLook::Running;
    shotPause();
}

void MatchModel::shotClockReads(qint16 seconds) {
    ShotClock &shot = m_match.shotClock;
    if (!shot.inPlay) return;
    Change c(*this);
    // The game clock is held against the count this reading shows, whichever clock changed
    // first: equal time left keeps the shot clock in play. Switched off, the count stands.
    const qint16 next = shot.enabled ? qMax<qint16>(0, seconds) : shot.seconds;
    if (m_match.gameClock.seconds() < next) {
        outOfPlay();
        return;
    }
    if (!shot.enabled) return;
    shot.seconds = next;
    showShotClock();
}

// Periods and the reset

void MatchModel::nextPeriod() {
    Change c(*this);
    Match &m = m_match;
    // Ends switch at half time; after the fourth period come the overtimes.
    if (m.period < 4) {
        ++m.period;
        if (m.period == 3) swapEnds();
    } else if (m.overtime < kMostOvertimes) {
        ++m.overtime;
    }
    setGameTime(m.fullLength());
    GameClock &g = m.gameClock;
    g.pauseOffered = false;
    g.periodOver = false;
    g.consoleLook = g.boardLook = ClockLook::SetUp;
    for (Team &team : m.teams) {
        team.teamFouls = 0;
        team.latestPoints = 0;
    }
    m.arrow = Arrow::None;
    m_events << Event::NextPeriodSet;
}

void MatchModel::choosePeriod(int number) {
    Change c(*this);
    if (number >= 1 && number <= 4) {
        m_match.period = qint16(number);
        m_match.overtime = 0;
    } else if (number > 4 && number - 4 <= 32767) {
        m_match.period = 4;
        m_match.overtime = qint16(number - 4);
    }
}

// Scores, fouls, timeouts and the players' points and fouls go back to 0; names, numbers,
// lengths, the shot clock and whether the clock runs stay.
void MatchModel::reset() {
    Change c(*this);
    Match &m = m_match;
    m.arrow = Arrow::None;
    choosePeriod(1);
    setGameTime(m.periodLength);
    m.gameClock.consoleLook = m.gameClock.boardLook = ClockLook::SetUp;
    for (Team &team : m.teams) {
        team.total = team.latestPoints = team.teamFouls = team.timeouts = 0;
        for (Player &p : team.players)
            p.fouls = p.points = 0;
    }
}

void MatchModel::restore(const Match &match) {
    Change c(*this);
    const Match before = std::exchange(m_match, match);
    const GameClock &g = m_match.gameClock, &was = before.gameClock;
    if (g.tenths != was.tenths || g.ranSinceSet != was.ranSinceSet)
        m_timekeeper->setGameTime(g.tenths);
    if (g.running != was.running) m_timekeeper->runGameClock(g.running);
    const ShotClock &shot = m_match.shotClock;
    if (shot.seconds != before.shotClock.seconds) m_timekeeper->setShotTime(shot.seconds);
    if (shot.counting() != before.shotClock.counting()) syncShotClock();
}
