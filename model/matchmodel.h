#pragma once

#include "match.h"

#include <QList>
#include <QObject>
#include <optional>

// Keeps the running time of the two clocks between the values the model holds: the program's
// runs on the monotonic clock and timers, a test's on a hand-driven clock. The model says what
// to keep; the timekeeper reports every new shown value back through the model's reading
// functions (gameClockReads, gameClockReachedZero, shotClockReads), also from inside a call
// made to it. A model without one holds values only.
class Timekeeper {
public:
    virtual ~Timekeeper() = default;
    // Exactly this time, without a fraction; a running clock runs on from it.
    virtual void setGameTime(qint32 tenths) { Q_UNUSED(tenths); }
    virtual void runGameClock(bool running) { Q_UNUSED(running); }
    virtual void setShotTime(qint16 seconds) { Q_UNUSED(seconds); }
    // One second more or less, keeping the part of a second already run.
    virtual void moveShotTime(int seconds) { Q_UNUSED(seconds); }
    virtual void runShotClock(bool counting) { Q_UNUSED(counting); }
    // Reports now a value that is due but not reported yet (the event loop was busy).
    virtual void catchUpGameClock() {}
    virtual void catchUpShotClock() {}
};

// The one match of the program, with the operations of the game. Each operation changes the
// match and then tells its observers which aspects changed (one notice per operation, after
// the match is whole again); what happened beyond the values (a period ended, the shot clock
// expired) follows as its own signal.
class MatchModel : public QObject {
    Q_OBJECT
public:
    explicit MatchModel(QObject *parent = nullptr);
    explicit MatchModel(Timekeeper &timekeeper, QObject *parent = nullptr);

    // The program's clocks are made after the model: from here on they keep its time.
    void setTimekeeper(Timekeeper &timekeeper) { m_timekeeper = &timekeeper; }

    const Match &match() const { return m_match; }

    // Names, as typed: the title as it is, names and coaches without blanks around them.
    void setTitle(const QString &title);
    void setTeamName(Side side, const QString &name);
    void setCoach(Side side, const QString &coach);
    void setColour(Side side, const QString &colour);

    // The set-up panel's save: referees, lengths (seconds, kept to 16 bits) and the period.
    struct Setup {
        std::array<QString, 2> referees;
        std::optional<int> periodLength;
        std::optional<int> overtimeLength;
        int period = 0; // as choosePeriod takes it
    };
    void saveSetup(const Setup &setup);
    // An overtime's length (seconds) as the display settings keep it.
    void setOvertimeLength(int seconds);

    // A roster window's save: the rows on court first, in their order, then the others; rows
    // without a name are left out. Players' points and fouls are taken from the rows.
    struct RosterRow {
        qint16 number = 0;
        QString name;
        qint16 points = 0;
        qint16 fouls = 0;
        bool onCourt = false;
    };
    void saveRoster(Side side, const QString &teamName, const QString &coach,
                    const QList<RosterRow> &rows);

    // Points: a +1/+2/+3 press adds to the total at once and waits for a pick while the side
    // scores by number; a correction changes the total by one point.
    void addPoints(Side side, int points);
    void correctTotal(Side side, int delta);
    void setScoreByNumber(Side side, bool on);
    void openFoulPicker(Side side);
    enum class Picked { Nothing, Points, Foul };
    // Does what the side's picker is open for, and closes it.
    Picked pick(Side side, int slot);
    void cancelPick(Side side);
    void creditPlayer(Side side, int slot);
    void foul(Side side, int slot);
    void correctTeamFouls(Side side, int delta);
    // Counts a timeout, points the arrow at the side and stops a started clock; returns whether
    // the clock had been started (its own stop signal is then not wanted).
    bool timeout(Side side);
    void undoTimeout(Side side);
    void setArrow(Side side);
    void clearArrow();
    void switchEnds();

    // The game clock. Each returns whether the clock was started or paused.
    bool startOrPauseClock();
    bool startClock();
    bool pauseClock();
    void setGameClock(int seconds);

    // The shot clock's controls; they do nothing while it is switched off, out of play, or the
    // game clock's whole seconds are 0.
    void resetShotClock24();
    void resetShotClock14();
    void startShotClock();
    void pauseShotClock();
    void startOrPauseShotClock();
    void shotClockPlusOne();
    void shotClockMinusOne();
    void setShotClockEnabled(bool enabled);
    // A second after expiry: 24, paused.
    void refillShotClock();

    // The period-end reset, due five seconds after the game clock reached zero.
    void nextPeriod();
    // 1 to 4, or 5, 6, … for the overtimes; another number changes nothing.
    void choosePeriod(int number);
    // "比赛复位": a new game of the same teams.
    void reset();
    // The match as given (a loaded match, an undo or redo); the clocks follow.
    void restore(const Match &match);

    // What the timekeeper reports.
    void gameClockReads(qint32 tenths);
    void gameClockReachedZero(); // the end of the period
    void shotClockReads(qint16 seconds);

signals:
    void changed(Aspects aspects);
    void periodStarted(); // the game clock started from a full period
    void periodEnded();
    void nextPeriodSet();
    void endsSwitched(); // by the operator or before the third period
    void shotClockExpired();

private:
    class Change;
    enum class Event { PeriodStarted, PeriodEnded, NextPeriodSet, EndsSwitched, ShotClockExpired };

    bool toggleClock();
    void swapEnds();
    void setGameTime(int seconds);
    bool shotClockUsable() const;
    bool shotControlsAct() const;
    void setShotTime(qint16 seconds);
    void syncShotClock();
    void showShotClock();
    void shotPauseSteps();
    void shotStart();
    void shotPause();
    void outOfPlay();
    void backInPlay();

    Timekeeper m_noTimekeeper;
    Timekeeper *m_timekeeper = &m_noTimekeeper;
    Match m_match;
    Match m_before;
    int m_depth = 0;
    QList<Event> m_events;
};
