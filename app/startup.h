#pragma once

#include "boardplacement.h"
#include "gamecontext.h"
#include "singleinstance.h"

#include <QObject>
#include <QStringList>
#include <memory>

class ConsoleWindow;
class ScoreboardWindow;
class ClockKeeper;
class GameClockControl;
class ShotClockControl;
class Periods;
class Horns;
class TimeSetLauncher;
class DisplaySwitches;
class ExitCommands;
class Points;
class Fouls;
class Timeouts;
class TypingFlag;
class SetupPanel;
class RosterEdits;
class ColumnCommands;
class ReportExport;
class Shortcuts;
class OperatorActions;
class LiveData;
class RosterFiles;
class Screens;
class StationWiring;
class CourtsWiring;

// The composition root's view of a running program: the shared context and every part, built
// in the order of what each uses (see Hooptally::load). Only the start-up and the tests reach
// parts through here; the parts themselves get what they call in their constructors.
struct Program : GameContext {
    using GameContext::GameContext;

    ClockKeeper *clocks = nullptr;
    GameClockControl *clock = nullptr;
    ShotClockControl *shot = nullptr;
    Periods *periods = nullptr;
    Horns *horns = nullptr;
    TimeSetLauncher *timeSet = nullptr;
    DisplaySwitches *switches = nullptr;
    ExitCommands *exits = nullptr;
    Points *points = nullptr;
    Fouls *fouls = nullptr;
    Timeouts *timeouts = nullptr;
    TypingFlag *typing = nullptr;
    SetupPanel *setup = nullptr;
    RosterEdits *rosterEdits = nullptr;
    RosterFiles *rosterFiles = nullptr;
    ColumnCommands *commands = nullptr;
    ReportExport *reports = nullptr;
    Shortcuts *shortcuts = nullptr;
    OperatorActions *actions = nullptr;
    LiveData *live = nullptr;
    Screens *screens = nullptr;
    BoardPlacement *placement = nullptr;
    CourtsWiring *courts = nullptr;
};

// Window-system choices made before the application object exists. On X11, Qt's shared-memory
// images make it wait for the X server before it repaints a region it has just shown: a round
// trip for each window at every tenth of the clock. The clock's regions are small, so sending
// them as plain images costs less and wakes the program less. A choice the user made in the
// environment is kept: QT_XCB_NO_MITSHM=0 keeps the shared memory.
void prepareWindowSystem();

// The interface's language. The design's Chinese texts are the source texts ("zh"); any other
// language is a compiled translation hooptally_<language>.qm in one of these folders, the
// first holding it wins: the user's translations/override/ (so that a translator's updated
// file replaces the built-in one), then the translations/ that comes with the program.
QStringList translationFolders(const ProgramFolder &folder);
// "zh" and every language with a translation in the folders.
QStringList offeredLanguages(const QStringList &folders);
// The language the set-up tab's choice keeps in the display settings; empty when none is kept.
QString storedLanguage(const ProgramFolder &folder);
// The language at the start: the one asked for on the command line (empty when it has no
// translation), else the stored choice while it has one, else the system's as chooseLanguage.
QString startLanguage(const QString &asked, const QString &stored, const QStringList &systemLanguages,
                      const QStringList &folders);
// The language installLanguage last put in place ("zh" for the design's texts).
QString installedLanguage();
// The language asked for ("en", "en_GB" and "en-GB" alike), or when none is asked the first of
// the system's preferred languages that is Chinese or has a translation, else the design's.
// Empty when the language asked for has no translation.
QString chooseLanguage(const QString &asked, const QStringList &systemLanguages, const QStringList &folders);
// Puts the language's translation in front of the design's texts (replacing an earlier one);
// "zh" goes back to the design's. False when the translation cannot be loaded.
bool installLanguage(const QString &language, const QStringList &folders);

// One running program on one program folder: its windows, its parts, and the load step that
// starts it.
class Hooptally : public QObject {
    Q_OBJECT
public:
    // Without a player the program plays the wave files of its sound folder.
    Hooptally(const ProgramFolder &folder, TimeSource &time, SoundPlayer *player = nullptr);
    ~Hooptally() override;

    enum class Start { Started, AlreadyRunning };
    // The console's load step: everything from the single-instance check to showing both
    // windows. A second copy on the same folder ends here without touching anything.
    Start load();

    Program &game() { return *m_game; }
    // Whether the load got past the single-copy check and built the program.
    bool built() const { return m_game != nullptr; }
    bool soundsLoaded() const { return m_ownPlayer != nullptr; }
    SingleInstance &instance() { return m_instance; }

private:
    // The load's steps: the parts, their connections, the stored match and settings, the windows.
    void build();
    void wire();
    void restore();
    void show();
    // Paints both windows whole from the match.
    void repaintAll();
    void loadStoredMatch();
    void applyDisplaySettings();
    void bringConsoleForward();

    ProgramFolder m_folder;
    TimeSource &m_time;
    SoundPlayer *m_player;
    SingleInstance m_instance;
    // The stations' commands; it outlives the parts it calls and the feed that calls it.
    std::unique_ptr<StationWiring> m_stations;
    std::unique_ptr<SoundPlayer> m_ownPlayer;
    std::unique_ptr<Program> m_game;
    std::unique_ptr<ConsoleWindow> m_console;
    // What the display settings said of the windows' places, for the placement at the start.
    BoardPlacement::Stored m_storedPlaces;
};
