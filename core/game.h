#pragma once

#include "console/sounds.h"
#include "core/matchstate.h"
#include "core/matchstorage.h"
#include "core/programfolder.h"
#include "core/timesource.h"

class ConsoleWindow;
class ScoreboardWindow;
class GameClock;
class ShotClock;
class Periods;
class Horns;
class TimeSetLauncher;
class DisplaySwitches;
class ExitCommands;
class Figures;
class BoardNames;

// Everything one running program shares: the match record, the console's match fields, the
// two windows and the parts that act on them. Each part reaches the others through here.
struct Game {
    Game(ProgramFolder programFolder, TimeSource &timeSource, SoundPlayer &player)
        : folder(programFolder), time(timeSource), storage(programFolder), sounds(player) {}

    ProgramFolder folder;
    TimeSource &time;
    MatchState state;
    ConsoleFields console;
    MatchStorage storage;
    Signals sounds;

    ConsoleWindow *fr1 = nullptr;
    ScoreboardWindow *board = nullptr;

    GameClock *clock = nullptr;
    ShotClock *shot = nullptr;
    Periods *periods = nullptr;
    Horns *horns = nullptr;
    TimeSetLauncher *timeSet = nullptr;
    DisplaySwitches *switches = nullptr;
    ExitCommands *exits = nullptr;
    Figures *figures = nullptr;
    BoardNames *names = nullptr;

    Timer *Timer5 = nullptr;  // autosave of the match file
    Timer *Timer9 = nullptr;  // focus back to the start/pause button after a dialog
    Timer *Timer10 = nullptr; // horn guard: no start/stop signal while enabled

    void focusOK();
    // Writes the display settings file from the scoreboard and the five check boxes.
    void systemset();
    // The autosave.
    void alldatasave();
};
