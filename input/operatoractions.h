#pragma once

#include "match.h"
#include "matchlog.h"

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>

struct GameContext;
class TypingFlag;
class GameClockControl;
class Periods;
class Points;
class Fouls;
class Timeouts;
class RosterEdits;
class SetupPanel;
class ColumnCommands;
class ExitCommands;

// The one place that knows what an operator action is. Buttons, keys and picks run their
// handlers through here; each action that changes the match becomes a step that can be taken
// back and done again, and a line of the match log.
class OperatorActions : public QObject {
    Q_OBJECT
public:
    // The parts whose handlers the actions run.
    struct Handlers {
        GameClockControl &clock;
        Periods &periods;
        Points &points;
        Fouls &fouls;
        Timeouts &timeouts;
        RosterEdits &rosterEdits;
        SetupPanel &setup;
        ColumnCommands &commands;
        ExitCommands &exits;
    };
    // `repaint` paints both windows whole from the match after an undo or a redo.
    OperatorActions(GameContext &game, TypingFlag &typing, Handlers handlers,
                    std::function<void()> repaint);

    // What is kept of the match for a step: the match (whose clocks a step never takes back)
    // and the state of its log.
    struct Snapshot {
        Match match;
        MatchLog::State log;
        bool sameMatch(const Snapshot &other) const;
    };

    // The operator actions.
    void addPoints(Side side, int points); // +1, +2, +3
    void correctTotal(Side side, int delta); // the small one-point pair
    void pick(Side side, int slot);        // a player picker's option
    void correctTeamFouls(Side side, int delta);
    void takeBackTimeout(Side side);
    void timeout(Side side);
    void switchEnds();
    void arrowTo(Side side); // the arrow labels, J and L
    void arrowOff();         // K
    void rosterSave();
    void setupSave();             // the set-up panel's save
    void periodChosen(int period); // the period list under the clock: 1 to 4, 5 and on
    void matchReset();

    void undo();
    void redo();
    QUndoStack &stack() { return m_stack; }

    // Who runs the actions until the next call: a station (its number and name) or, with 0,
    // the console. Its steps and their log lines name it, and the status bar tells its steps.
    void setSource(int station, const QString &name);
    // Takes back the latest step, as undo() does, if `station` took it; false otherwise.
    bool undoOwn(int station);

    // Writes a log line for something that is not an operator action (a period's start).
    void logEvent(const QString &action);
    // The ends were switched (by the operator or before the third period).
    void endsSwitched();
    // Start-up: a match with a log goes on, and its log says so.
    void matchResumed();

    Snapshot snapshot() const;
    // Takes a step from `from` to `to` (back for an undo, forward for a redo): what the step
    // changed is set to `to`, and both windows are repainted.
    void restore(const Snapshot &from, const Snapshot &to, bool clockToo);
    // The end of a period changes the match by itself: steps before it cannot be taken back.
    void forgetSteps();

    // Where the log's wall clock comes from; tests replace it.
    std::function<QDateTime()> now;

signals:
    // An action or an undo may have changed what the windows and the feed show.
    void matchChanged();
    // What an undo or a redo did, for the status bar.
    void announced(const QString &text);

public:
    struct Step {
        QString action;
        std::optional<Side> side;
        int slot = -1; // the player involved
        bool reset = false;
        int station = 0; // the station that took it; 0 the console
    };

private:
    void run(const Step &step, const std::function<void()> &handler);
    // The team and player of a step, as the match `players` held them.
    struct Who {
        QString team;
        bool player = false;
        qint16 number = 0;
        QString name;
    };
    static Who who(const Step &step, const Match &players);
    void log(const Step &step, const QString &action, const Match &players);
    QString describe(const Step &step, const Match &players) const;

    GameContext &m_game;
    TypingFlag &m_typing;
    Handlers m_handlers;
    std::function<void()> m_repaint;
    QUndoStack m_stack;
    bool m_restoring = false;
    int m_station = 0;
    QString m_stationName;
};
