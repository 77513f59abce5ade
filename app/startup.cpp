#include "startup.h"

#include "boardnames.h"
#include "boardplacement.h"
#include "screens.h"
#include "columncommands.h"
#include "consolewindow.h"
#include "displayswitches.h"
#include "ends.h"
#include "exitcommands.h"
#include "figures.h"
#include "fonts.h"
#include "fouls.h"
#include "gameclock.h"
#include "horns.h"
#include "livedata.h"
#include "operatoractions.h"
#include "periods.h"
#include "points.h"
#include "reportexport.h"
#include "rosteredits.h"
#include "rosterfiles.h"
#include "rosters.h"
#include "savestatus.h"
#include "scoreboardwindow.h"
#include "setuppanel.h"
#include "shortcuts.h"
#include "shotclock.h"
#include "textboxes.h"
#include "timeouts.h"
#include "timesetdialog.h"
#include "typingflag.h"
#include "vb.h"
#include "wavesoundplayer.h"

#include <QDate>
#include <QDir>

void prepareWindowSystem() {
    // Qt turns shared memory off for any value of the variable, so "0" is taken to ask for it.
    const QByteArray choice = qgetenv("QT_XCB_NO_MITSHM");
    if (choice == "0")
        qunsetenv("QT_XCB_NO_MITSHM");
    else if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

namespace {

// Applies the display settings to the scoreboard and the console's check boxes as they are
// read. A check box whose state changes runs its Click.
class SettingsTarget : public displaysettings::Target {
public:
    SettingsTarget(Program &game, BoardPlacement::Stored &stored) : m_game(game), m_stored(stored) {}
    void setScoreboardLeft(float t) override { m_game.board->setLeftTwips(t); }
    void setScoreboardTop(float t) override { m_game.board->setTopTwips(t); }
    void setScoreboardWidth(float t) override { m_game.board->setWidthTwips(t); }
    void setScoreboardHeight(float t) override { m_game.board->setHeightTwips(t); }
    void setScaleToFit(bool fit) override { m_game.board->setScaleToFit(fit); }
    void setOvertimeLength(int seconds) override { m_game.state.overtimeLength = qint16(seconds); }
    void setChecked(displaysettings::Check box, bool checked) override {
        auto *consoleWindow = m_game.consoleWindow;
        QCheckBox *target = nullptr;
        switch (box) {
        case displaysettings::Check::ShowRosters:
            target = consoleWindow->showRostersBox;
            break;
        case displaysettings::Check::ShowReferees:
            target = consoleWindow->showRefereesBox;
            break;
        case displaysettings::Check::ScoreByNumberA:
            target = consoleWindow->scoreByNumber[0];
            break;
        case displaysettings::Check::ScoreByNumberB:
            target = consoleWindow->scoreByNumber[1];
            break;
        case displaysettings::Check::ShotClock:
            target = consoleWindow->shotClockSwitch;
            break;
        }
        target->setChecked(checked);
    }
    // Applied once both windows' places are known (BoardPlacement::start).
    void setConsolePlace(float left, float top, const QString &screen) override {
        m_stored.console = QPoint(vb::px(left), vb::px(top));
        m_stored.consoleScreen = screen;
    }

private:
    Program &m_game;
    BoardPlacement::Stored &m_stored;
};

// Makes a part and keeps it where the program can reach it; returns it for the parts after it.
template <typename T, typename... Uses> T &own(T *&slot, GameContext &context, Uses &...uses) {
    slot = new T(context, uses...);
    return *slot;
}

} // namespace

Hooptally::Hooptally(const ProgramFolder &folder, TimeSource &time, SoundPlayer *player)
    : m_folder(folder), m_time(time), m_player(player),
      m_instance(folder.root(), folder.lockFile()) {}

Hooptally::~Hooptally() {
    if (!m_game) return;  // a copy refused at the start built nothing
    delete m_game->horns; // not a child of a window
    m_game->horns = nullptr;
    if (m_game->board) {
        delete m_game->board;
        m_game->board = nullptr;
    }
}

Hooptally::Start Hooptally::load() {
    // One copy per program folder. The copy that runs has been asked to come forward.
    // Nothing else is built before this check: a refused copy starts no thread (the sound
    // loader's among them) and ends with nothing to take down.
    if (!m_instance.acquire()) return Start::AlreadyRunning;
    connect(&m_instance, &SingleInstance::raiseRequested, this, &Hooptally::bringConsoleForward);
    if (!m_player) {
        m_ownPlayer = std::make_unique<WaveSoundPlayer>(m_folder, Signals::allFiles());
        m_player = m_ownPlayer.get();
    }
    m_game = std::make_unique<Program>(m_folder, m_time, *m_player);

    Program &g = *m_game;
    // Only this copy writes the folder's files, so what an interrupted save left is no one's.
    g.storage.removeLeftoverSaves();
    // The clock font beside the program, and the CJK fonts. Before any window exists: a face
    // that a control has already looked up stays cached without its substitute.
    fonts::install(g.folder.fontFile());
    m_console = std::make_unique<ConsoleWindow>(g.console);
    ConsoleWindow *consoleWindow = m_console.get();
    g.consoleWindow = consoleWindow;
    g.saveStatus = new SaveStatus(consoleWindow->statusNotice, consoleWindow);
    g.watchSaves();
    g.autosaveTimer = g.time.createTimer(consoleWindow, 1000);
    g.focusTimer = g.time.createTimer(consoleWindow, 500, true);
    g.hornGuard = g.time.createTimer(consoleWindow, 2000, true);
    QObject::connect(g.autosaveTimer, &Timer::timeout, consoleWindow, [&g] { g.autosave(); });
    QObject::connect(g.hornGuard, &Timer::timeout, consoleWindow, [&g] { g.hornGuard->setEnabled(false); });
    // The parts, each built after the parts it calls and given them: an order that cannot work
    // does not compile.
    GameClockControl &clock = own(g.clock, g);
    ShotClockControl &shot = own(g.shot, g, clock);
    Periods &periods = own(g.periods, g, clock);
    g.horns = new Horns(*consoleWindow, g.console, g.sounds);
    own(g.timeSet, g, clock);
    own(g.switches, g);
    ExitCommands &exits = own(g.exits, g);
    Figures &figures = own(g.figures, g);
    BoardNames &names = own(g.names, g);
    Points &points = own(g.points, g, figures);
    Rosters &rosters = own(g.rosters, g, names);
    Ends &ends = own(g.ends, g, names, rosters, figures, points);
    Timeouts &timeouts = own(g.timeouts, g, clock, ends, figures);
    Fouls &fouls = own(g.fouls, g, figures, points, timeouts);
    g.typingTimer = g.time.createTimer(consoleWindow, 20000);
    TypingFlag &typing = *(g.typing = new TypingFlag(g.typingTimer, consoleWindow));
    SetupPanel &setup = own(g.setup, g, typing, periods);
    RosterEdits &rosterEdits = own(g.rosterEdits, g, rosters, points);
    own(g.rosterFiles, g, rosterEdits);
    QObject::connect(&ends, &Ends::switched, &rosterEdits, &RosterEdits::followEnds);
    consoleWindow->onTabClick = [&typing] { typing.clear(); };
    Screens &screens = *(g.screens = new Screens(consoleWindow));
    BoardPlacement &placement = own(g.placement, g, screens);
    ColumnCommands &commands = own(g.commands, g, exits, ends, periods, clock, figures, rosters, screens, placement);
    own(g.reports, g, exits);
    OperatorActions &actions =
        own(g.actions, g, typing, names, rosters, figures, clock, periods, ends, points, fouls,
            timeouts, rosterEdits, setup, commands, exits);
    own(g.shortcuts, g, actions, typing, shot, *g.horns);
    LiveData &live = own(g.live, g, ends, clock, shot);
    QObject::connect(&actions, &OperatorActions::matchChanged, &live, &LiveData::markChanged);
    // The roster files keep a team's colour, which the live settings hold.
    RosterFiles &rosterFiles = *g.rosterFiles;
    rosterFiles.colourOf = [&live](const QString &team) { return live.colourOfTeam(team); };
    QObject::connect(&rosterFiles, &RosterFiles::colourRead, &live, &LiveData::setColourOfTeam);
    periods.showTeamFouls = [&figures] { figures.showTeamFouls(); };
    periods.switchEnds = [&ends] { ends.switchEnds(); };
    periods.clearLastBaskets = [&g, &figures] {
        g.console.latestPointsA = g.console.latestPointsB = 0;
        figures.showLatestPoints();
    };
    periods.clearArrow = [&ends] { ends.clearArrow(); };
    for (QCheckBox *box : consoleWindow->scoreByNumber)
        QObject::connect(box, &QCheckBox::toggled, consoleWindow, [&g] { g.focusStartButton(); });
    consoleWindow->onMatchTabWhileStopped = [&g] {
        if (g.board) g.board->bringOnTop();
    };

    // The version in the status bar; the set-up panel in front.
    consoleWindow->statusPanels[0]->setText(QStringLiteral("版本 V1.0"));
    // Where the files are: the version panel's tooltip names the folders.
    consoleWindow->statusPanels[0]->setToolTip(QStringLiteral("版本\n比赛数据：%1\n报告与比赛记录：%2")
                                     .arg(QDir::toNativeSeparators(g.folder.configDir()),
                                          QDir::toNativeSeparators(g.folder.dataDir())));
    consoleWindow->bringToFront(consoleWindow->setupPanel);

    // Start values of the record and the console fields.
    MatchState &s = g.state;
    ConsoleFields &c = g.console;
    s.title = consoleWindow->titleBox->text();
    s.teamNameA = consoleWindow->nameBoxes[4]->text();
    s.teamNameB = consoleWindow->nameBoxes[5]->text();
    s.periodLength = 720;
    s.overtimeLength = displaysettings::kOvertimeLength;
    g.shot->setShotTime(24);
    s.gameTime = s.periodLength;
    c.tenth = 10;
    c.offenceHornTake = c.defenceHornTake = c.fullCourtHornTake = 0;
    c.waitingPointsA = c.waitingPointsB = 1;
    consoleWindow->noteFixedSize();
    consoleWindow->tabs->move(0, 0);

    // The scoreboard.
    g.board = new ScoreboardWindow(g.time);
    // A size change asks for a write of the settings, and the status bar shows the new size.
    QObject::connect(g.board, &ScoreboardWindow::settingsChanged, consoleWindow, [&g] {
        g.saveDisplaySettings();
        g.consoleWindow->statusPanels[1]->setText(g.board->sizeStatusText());
    });
    consoleWindow->statusPanels[1]->setText(g.board->sizeStatusText());

    // The period lists, the first period, and the panels in their places.
    for (int period = 1; period <= 4; ++period)
        consoleWindow->setupPeriodList->addItem(Periods::periodText(period));
    consoleWindow->setupPeriodList->setCurrentIndex(0);
    c.period = 1;
    g.periods->selectClockPeriod(1);
    s.totalA = s.totalB = s.teamFoulsA = s.teamFoulsB = 0;
    consoleWindow->setupPanel->move(vb::px(30), vb::px(330));
    consoleWindow->matchPanel->move(consoleWindow->setupPanel->pos());
    consoleWindow->aboutPanel->setGeometry(consoleWindow->setupPanel->geometry());
    consoleWindow->keyChartPanel->setGeometry(consoleWindow->setupPanel->geometry());

    // The stored match and display settings, then both windows painted from the record.
    alldataload();
    g.clock->setGameTime(s.gameTime);
    g.clock->repaintClocks();
    g.names->showTitle();
    g.names->showNames();
    g.periods->fillLengthBoxes();
    g.figures->showScores();
    g.figures->showTimeouts();
    g.figures->showTeamFouls();
    g.figures->showTotals();
    g.periods->showPeriod();

    // Both sides' rosters.
    g.rosters->repaintBoth();

    // The windows shown; the typing flag is set as the console opens.
    // The console at its stored place, the board on the second screen or at its stored place,
    // and never over the console; a stored place on a missing screen is shown on a present one
    // for now. Placed before they are shown, so that a window manager takes the places as given.
    placement.start(m_storedPlaces);
    consoleWindow->show();
    g.noteSettingsWritten();
    g.typing->set();
    textboxes::writeWhole(consoleWindow->nameBoxes[2], s.chiefReferee);
    textboxes::writeWhole(consoleWindow->nameBoxes[3], s.umpire);
    g.board->show();
    g.board->bringOnTop();
    g.focusStartButton();

    g.actions->matchResumed();
    // Settings with a value that could not be used are written again with what replaced it.
    if (m_storedPlaces.unusable) g.saveDisplaySettings();
    g.autosaveTimer->setEnabled(true);
    // The live feed for streams; a port that is taken leaves the game as it is.
    g.live->apply();
    return Start::Started;
}

void Hooptally::alldataload() {
    Program &g = *m_game;
    const bool complete = g.storage.loadMatch(
        g.state, g.console,
        [&g](int period) { // 1 to 4, or an overtime's number
            g.periods->selectSetupPeriod(period);
            g.periods->selectClockPeriod(period);
        },
        QDate::currentDate());
    if (complete)
        applyDisplaySettings();
    else if (g.saveStatus)
        g.saveStatus->matchReadEarlyEnd({});
    if (g.storage.heldOverlongText() && g.saveStatus) g.saveStatus->matchHeldOverlongText();
    if (g.log.ignoredStoredName() && g.saveStatus) g.saveStatus->logNameIgnored();
}

void Hooptally::bringConsoleForward() {
    ConsoleWindow *consoleWindow = m_console.get();
    if (!consoleWindow) return;
    if (consoleWindow->isMinimized()) consoleWindow->showNormal();
    consoleWindow->show();
    consoleWindow->raise();
    consoleWindow->activateWindow();
    m_game->focusStartButton();
}

void Hooptally::applyDisplaySettings() {
    m_storedPlaces = {};
    SettingsTarget target(*m_game, m_storedPlaces);
    const displaysettings::Read read = m_game->storage.loadDisplaySettings(m_game->state, target);
    m_storedPlaces.boardPlace = read.boardPlace;
    m_storedPlaces.unusable = read.unusable;
}
