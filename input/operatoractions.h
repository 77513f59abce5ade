#pragma once

#include "ends.h"
#include "matchlog.h"
#include "matchstate.h"

#include <QObject>
#include <QUndoStack>
#include <array>
#include <functional>

struct GameContext;
class TypingFlag;
class BoardNames;
class Rosters;
class Figures;
class GameClockControl;
class Periods;
class Ends;
class Points;
class Fouls;
class Timeouts;
class RosterEdits;
class SetupPanel;
class ColumnCommands;
class ExitCommands;
class Timer;

// The one place that knows what an operator action is. Buttons, keys and picks run their
// handlers through here; each action that changes the match becomes a step that can be taken
// back and done again, and a line of the match log.
class OperatorActions : public QObject {
    Q_OBJECT
public:
    OperatorActions(GameContext &game, TypingFlag &typing, BoardNames &names, Rosters &rosters,
                    Figures &figures, GameClockControl &clock, Periods &periods, Ends &ends,
                    Points &points, Fouls &fouls, Timeouts &timeouts, RosterEdits &rosterEdits,
                    SetupPanel &setup, ColumnCommands &commands, ExitCommands &exits);

    // What is kept of the match for a step: the record, the period, the waiting points, the
    // latest points and the possession arrow. The clocks are not part of it.
    struct Snapshot {
        MatchState record;
        qint16 period = 0;
        qint16 overtime = 0;
        qint16 waitingPointsA = 0, waitingPointsB = 0;
        qint16 latestPointsA = 0, latestPointsB = 0;
        Ends::Arrow arrow = Ends::Arrow::None;
        MatchLog::State log;
        bool sameMatch(const Snapshot &other) const;
    };

    // The operator actions.
    void scoringPress(int index);           // pointButtons(index)
    void pick(int side, int slot);          // pickerOptionsA/pickerOptionsB
    void teamFoulOrTimeoutMinus(int index); // correctionButtons(index)
    void timeout(int side);                 // timeoutButtons
    void switchEnds();                      // switchEndsButton
    void arrowToA();                        // arrowLabelA, J
    void arrowToB();                        // arrowLabelB, L
    void arrowOff();                        // K
    void rosterSave();
    void setupSave();    // the set-up panel's save
    void periodChosen(int index); // periodList
    void matchReset();

    void undo();
    void redo();
    QUndoStack &stack() { return m_stack; }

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
    // The end of a period changes the record by itself: steps before it cannot be taken back.
    void forgetSteps();

    // Where the log's wall clock comes from; tests replace it.
    std::function<QDateTime()> now;

signals:
    // An action or an undo may have changed what the windows and the feed show.
    void matchChanged();

public:
    struct Step {
        QString action;
        int side = -1; // 0 side A, 1 side B
        int slot = -1; // the player involved
        bool reset = false;
    };

private:
    void run(const Step &step, const std::function<void()> &handler);
    // The team and player of a step, as the record `players` held them.
    struct Who {
        QString team;
        bool player = false;
        qint16 number = 0;
        QString name;
    };
    static Who who(const Step &step, const MatchState &players);
    void log(const Step &step, const QString &action, const MatchState &players);
    void say(const QString &text);
    QString describe(const Step &step, const MatchState &players) const;

    GameContext &m_game;
    TypingFlag &m_typing;
    BoardNames &m_names;
    Rosters &m_rosters;
    Figures &m_figures;
    GameClockControl &m_clock;
    Periods &m_periods;
    Ends &m_ends;
    Points &m_points;
    Fouls &m_fouls;
    Timeouts &m_timeouts;
    RosterEdits &m_rosterEdits;
    SetupPanel &m_setup;
    ColumnCommands &m_commands;
    QUndoStack m_stack;
    Timer *m_messageTimer = nullptr;
    bool m_restoring = false;
};
