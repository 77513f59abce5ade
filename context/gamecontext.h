#pragma once

#include "backgroundsaver.h"
#include "displaysettings.h"
#include "boxscore.h"
#include "matchlog.h"
#include "matchmodel.h"
#include "matchstorage.h"
#include "programfolder.h"
#include "soundsignals.h"
#include "timesource.h"

#include <QRect>
#include <functional>
#include <optional>

class ConsoleWindow;
class ScoreboardWindow;
class SaveStatus;
class Timer;

// What every part of a running program shares: the match model, its files and the saver that
// writes them, the match log, the sounds, the two
// windows and the timers more than one part uses. Parts get the other parts they call in their
// constructors, not through here.
struct GameContext {
    GameContext(ProgramFolder programFolder, TimeSource &timeSource, SoundPlayer &player)
        : folder(programFolder), time(timeSource), storage(programFolder),
          log(programFolder, &saver), sounds(player) {}

    ProgramFolder folder;
    TimeSource &time;
    MatchModel model;
    // Shared by the exit question and the report export: whether the question was asked by the
    // exit, and the report whose box score its other answer opens.
    struct ExitFlow {
        bool asked = false;
        QString reportToOpen;
    } exitFlow;
    MatchStorage storage;
    // Writes the files off the event thread; declared after the storage it writes through,
    // so that it finishes its last write before the storage goes.
    BackgroundSaver saver;
    MatchLog log;
    Signals sounds;

    ConsoleWindow *consoleWindow = nullptr;
    ScoreboardWindow *board = nullptr; // made after the console and the first parts
    SaveStatus *saveStatus = nullptr;
    // While the board is shown away from a stored place on a missing screen, that place: it is
    // what the display settings keep.
    std::optional<QRect> storedBoardPlace;

    Timer *autosaveTimer = nullptr; // autosave of the match file
    Timer *focusTimer = nullptr;    // focus back to the start/pause button after a dialog
    Timer *hornGuard = nullptr;     // no start/stop signal while enabled
    Timer *typingTimer = nullptr;   // the typing flag: enabled while a set-up box is edited

    // What the context reads of the windows, given by the start-up once they exist: the focus
    // back on the start/pause button, whether the console is on the screen (shown, not
    // minimized), and the settings the windows hold (the board's place and scale, the five
    // check boxes, the console's place and screen), empty while the board is not there.
    std::function<void()> focusStartButtonOfConsole;
    std::function<bool()> consoleOnScreen;
    std::function<std::optional<displaysettings::Values>()> windowSettings;

    void focusStartButton();
    // Writes the display settings file from the scoreboard, the five check boxes and the
    // console's place.
    void saveDisplaySettings();
    // The settings as the start-up left them: the autosave writes them again once anything in
    // them differs from there (or from the last write): a check box ticked, the console moved
    // by the window manager's title bar, which tells the program nothing.
    void noteSettingsWritten();
    // The autosave: a snapshot of the match is taken here and written by the saver; every
    // other file that could not be written is tried again.
    void autosave();
    // The box score of the match in progress, from the match and its log as it is on disk
    // (the live page does not wait for the disk; the export waits for the saver first).
    QString boxScore(QDate day);
    // The same page as the feed serves it, in UTF-8: kept, and built again only once the
    // match or its log on disk has changed, so that a flood of requests costs the clock nothing.
    QByteArray boxScorePage(QDate day);
    // How often the page was built.
    int boxScoreBuilds() const { return m_boxScoreBuilds; }
    // The match log's lines as they are on disk, as far as the box score reads them.
    QList<boxscore::LogLine> logLines() const;
    // Waits until every file handed to the saver is on disk.
    void finishSaves();
    // Connects the saver's results to the status bar; run once the console exists, which is
    // the connection's context.
    void watchSaves(QObject *context);

private:
    void onSaved(const QString &key, const BackgroundSaver::Outcome &outcome);
    std::optional<displaysettings::Values> settingsNow() const;
    void submitSettings(const displaysettings::Values &values);
    std::optional<displaysettings::Values> m_settingsWritten;
    // What the last match write handed to the saver held, and whether it has not failed.
    QStringList m_lastMatch;
    bool m_matchWritten = false;
    QString m_unreadShown;
    int m_boxScoreBuilds = 0;
    // What the kept page was built from.
    struct BoxScoreSource {
        Match match;
        MatchLog::State log;
        quint64 linesWritten = 0;
        QDate day;
        bool operator==(const BoxScoreSource &) const = default;
    };
    std::optional<BoxScoreSource> m_boxScoreSource;
    QByteArray m_boxScorePage;
};
