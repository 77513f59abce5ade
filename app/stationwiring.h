#pragma once

#include "stationcommands.h"

struct Program;

// Runs the stations' commands with the handlers the console's own controls run, so that a
// station's action is one like any other: the same checks, the same steps for undo, the same
// log lines, named after the station. A control the console holds back or has disabled refuses
// the command with the reason.
class StationWiring : public StationCommands {
public:
    explicit StationWiring(Program &program) : m_game(program) {}

    QString shot24(const Source &from) override;
    QString shot14(const Source &from) override;
    QString runShotClock(const Source &from, bool run) override;
    QString moveShotClock(const Source &from, int seconds) override;
    QString runClock(const Source &from, bool run) override;
    QString points(const Source &from, Side side, int points) override;
    QString pick(const Source &from, Side side, int slot) override;
    QString cancelPick(const Source &from, Side side) override;
    QString foul(const Source &from, Side side, int slot) override;
    QString timeout(const Source &from, Side side) override;
    QString arrow(const Source &from, Side side) override;
    QString horn(const Source &from, Horn which) override;
    QString undoOwn(const Source &from) override;

private:
    QString shotPress(const Source &from, int index, const QString &action);
    QString scorerCheck() const;
    // Writes the log line and the status bar's notice of an action that is no step.
    void tell(const Source &from, const QString &action);

    Program &m_game;
};
