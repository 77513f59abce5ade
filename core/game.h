#pragma once

#include "console/sounds.h"
#include "core/backgroundsaver.h"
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
class SaveStatus;
class Points;
class Fouls;
class Timeouts;
class Ends;
class Rosters;
class TypingFlag;
class SetupPanel;
class RosterEdits;
class ColumnCommands;
class ReportExport;
class Shortcuts;
class OperatorActions;
class LiveData;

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
    // Writes both files off the event thread; declared after the storage it writes through,
    // so that it finishes its last write before the storage goes.
    BackgroundSaver saver;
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
    SaveStatus *saveStatus = nullptr;
    Points *points = nullptr;
    Fouls *fouls = nullptr;
    Timeouts *timeouts = nullptr;
    Ends *ends = nullptr;
    Rosters *rosters = nullptr;
    TypingFlag *typing = nullptr;
    SetupPanel *setup = nullptr;
    RosterEdits *rosterEdits = nullptr;
    ColumnCommands *commands = nullptr;
    ReportExport *reports = nullptr;
    Shortcuts *shortcuts = nullptr;
    OperatorActions *actions = nullptr;
    LiveData *live = nullptr;

    Timer *Timer5 = nullptr;  // autosave of the match file
    Timer *Timer9 = nullptr;  // focus back to the start/pause button after a dialog
    Timer *Timer10 = nullptr; // horn guard: no start/stop signal while enabled
    Timer *Timer11 = nullptr; // the typing flag: enabled while a set-up box is edited

    void focusOK();
    // Writes the display settings file from the scoreboard and the five check boxes.
    void systemset();
    // The autosave: a snapshot of the record is taken here and written by the saver.
    void alldatasave();
    // Waits until every file handed to the saver is on disk.
    void finishSaves();
    // Connects the saver's results to the status bar; run once the console exists.
    void watchSaves();

private:
    void onSaved(const QString &key, const BackgroundSaver::Outcome &outcome);
    bool m_settingsUnsaved = false;
    QString m_unreadShown;
};
