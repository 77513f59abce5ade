#pragma once

#include "match.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What a paired device may do, by the role it was paired for. The timer's role holds the shot
// clock's; the scorer's holds neither clock.
enum class StationRole { ShotClock, Timer, Scorer };

// The role's name in the stations file and in what the feed sends ("shot", "timer", "scorer"),
// and back; an unknown name gives nothing.
QString roleName(StationRole role);
std::optional<StationRole> roleFromName(QStringView name);
// The role as the console and the station page caption it: "24秒", "计时", "记录".
QString roleCaption(StationRole role);

// The operations a station's commands run. The program implements them with the same
// operations its console's controls run, so that a station's action is one like any other.
// Each returns an empty string when the operation was done, otherwise why it was not (the
// station is told). Slots count from 0 in the order of the side's players in the feed's state.
class StationCommands {
public:
    // Who sends: the station's number in the stations file and the name it was paired with.
    struct Source {
        int station = 0;
        QString name;
    };
    enum class Horn { ShotClock, Offence, Defence, FullCourt, Bell };

    virtual ~StationCommands() = default;
    virtual QString shot24(const Source &from) = 0;
    virtual QString shot14(const Source &from) = 0;
    virtual QString runShotClock(const Source &from, bool run) = 0;
    // One second more (+1) or less (-1) on the shot clock.
    virtual QString moveShotClock(const Source &from, int seconds) = 0;
    // The game clock's start or pause, with the shot clock following as on the console.
    virtual QString runClock(const Source &from, bool run) = 0;
    virtual QString points(const Source &from, Side side, int points) = 0;
    virtual QString pick(const Source &from, Side side, int slot) = 0;
    // Closes the side's picker, leaving the points with the team alone.
    virtual QString cancelPick(const Source &from, Side side) = 0;
    virtual QString foul(const Source &from, Side side, int slot) = 0;
    virtual QString timeout(const Source &from, Side side) = 0;
    virtual QString arrow(const Source &from, Side side) = 0;
    virtual QString horn(const Source &from, Horn which) = 0;
    // Takes back the latest action of this station, if nothing else was done after it.
    virtual QString undoOwn(const Source &from) = 0;
};

// Reads one command a station sent (a JSON object such as {"do":"points","side":"A","n":2}),
// checks it against the station's role and runs it. Returns the answer for the station:
// {"reply":{"do":…,"ok":true}} or {"reply":{"do":…,"ok":false,"reason":…}}, with the command's
// "id" echoed when it had one. A malformed command, or one outside the role, runs nothing.
QByteArray runStationCommand(QByteArrayView message, StationRole role,
                             const StationCommands::Source &from, StationCommands &commands);
