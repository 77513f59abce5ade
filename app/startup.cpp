#include "startup.h"

#include "clockkeeper.h"
#include "codepage.h"
#include "boardplacement.h"
#include "screens.h"
#include "columncommands.h"
#include "courtswiring.h"
#include "consolewindow.h"
#include "controlmeaning.h"
#include "displayswitches.h"
#include "exitcommands.h"
#include "fonts.h"
#include "fouls.h"
#include "gameclock.h"
#include "hooptallyversion.h"
#include "horns.h"
#include "languagewatch.h"
#include "livedata.h"
#include "operatoractions.h"
#include "periods.h"
#include "points.h"
#include "reportexport.h"
#include "rosteredits.h"
#include "rosterfiles.h"
#include "rosterwindowhooks.h"
#include "savestatus.h"
#include "scoreboardwindow.h"
#include "setuppanel.h"
#include "shortcuts.h"
#include "shotclock.h"
#include "stationwiring.h"
#include "textboxes.h"
#include "timeouts.h"
#include "timesetdialog.h"
#include "typingflag.h"
#include "vb.h"
#include "wavesoundplayer.h"
#include "windowsettings.h"
#include "yesnopanel.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>

namespace {

const QString kChinese = QStringLiteral("zh");
// The language installLanguage put in place last.
QString s_installed = kChinese;

QString translationFile(const QString &language) {
    return QStringLiteral("hooptally_%1.qm").arg(language);
}

// "en_GB", "en-GB" and "EN" all name English.
QString languageOf(const QString &name) {
    return name.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0).toLower();
}

bool hasTranslation(const QString &language, const QStringList &folders) {
    for (const QString &dir : folders)
        if (QFileInfo::exists(QDir(dir).filePath(translationFile(language))))
            return true;
    return false;
}

} // namespace

QStringList translationFolders(const ProgramFolder &folder) {
    // The built-in translations lie beside the sounds, in the program's folder or share/. A
    // portable folder and an installation for the user keep their settings in that same folder,
    // and the build and the installation write its translations/: a translator's file has a
    // folder of its own beneath it, which neither ever writes.
    const QString own = folder.path(QStringLiteral("translations/override"));
    const QString builtIn = QDir::cleanPath(folder.soundDir() + QStringLiteral("/../translations"));
    return {own, builtIn};
}

QStringList offeredLanguages(const QStringList &folders) {
    QStringList languages{kChinese};
    for (const QString &dir : folders)
        for (const QString &file : QDir(dir).entryList({QStringLiteral("hooptally_*.qm")}, QDir::Files)) {
            const QString language = file.mid(10, file.size() - 13);
            if (!language.isEmpty() && !languages.contains(language)) languages << language;
        }
    std::sort(languages.begin() + 1, languages.end());
    return languages;
}

QString storedLanguage(const ProgramFolder &folder) {
    struct LanguageOnly : displaysettings::Target {
        QString language;
        void setScoreboardLeft(float) override {}
        void setScoreboardTop(float) override {}
        void setScoreboardWidth(float) override {}
        void setScoreboardHeight(float) override {}
        void setChecked(displaysettings::Check, bool) override {}
        void setLanguage(const QString &code) override { language = code; }
    } target;
    // Read only: the program has not taken its folder yet, and --help makes nothing.
    QFile file(folder.settingsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    displaysettings::apply(codepage::decodeLines(file.readAll()), target);
    return target.language;
}

QString startLanguage(const QString &asked, const QString &stored, const QStringList &systemLanguages,
                      const QStringList &folders) {
    if (!asked.isEmpty()) return chooseLanguage(asked, {}, folders);
    // A stored language whose translation has gone leaves the choice to the system.
    if (!stored.isEmpty()) {
        const QString language = chooseLanguage(stored, {}, folders);
        if (!language.isEmpty()) return language;
    }
    return chooseLanguage({}, systemLanguages, folders);
}

QString installedLanguage() {
    return s_installed;
}

QString chooseLanguage(const QString &asked, const QStringList &systemLanguages, const QStringList &folders) {
    if (!asked.isEmpty()) {
        const QString language = languageOf(asked);
        return language == kChinese || hasTranslation(language, folders) ? language : QString();
    }
    for (const QString &name : systemLanguages) {
        const QString language = languageOf(name);
        if (language == kChinese || hasTranslation(language, folders))
            return language;
    }
    return kChinese;
}

bool installLanguage(const QString &language, const QStringList &folders) {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (language == kChinese) {
        s_installed = kChinese;
        return true;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QString &dir : folders) {
        if (translator->load(translationFile(language), dir)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            s_installed = language;
            return true;
        }
    }
    delete translator;
    s_installed = kChinese;
    return false;
}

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
    void setOvertimeLength(int seconds) override { m_game.model.setOvertimeLength(seconds); }
    // The language itself was put in place before the windows were built (main).
    void setLanguage(const QString &code) override { m_game.consoleWindow->setChosenLanguage(code); }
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

// The scoreboard window as the placement and the position dialog handle it: the program's
// board, as long as there is one (the exit unloads it).
class ScoreboardFrame : public BoardFrame {
public:
    explicit ScoreboardFrame(ScoreboardWindow *const &board) : m_board(board) {}
    QWidget *window() const override { return m_board; }
    float leftTwips() const override { return m_board->leftTwips(); }
    float topTwips() const override { return m_board->topTwips(); }
    float widthTwips() const override { return m_board->widthTwips(); }
    float heightTwips() const override { return m_board->heightTwips(); }
    void setLeftTwips(float twips) override { m_board->setLeftTwips(twips); }
    void setTopTwips(float twips) override { m_board->setTopTwips(twips); }
    void setWidthTwips(float twips) override { m_board->setWidthTwips(twips); }
    void setHeightTwips(float twips) override { m_board->setHeightTwips(twips); }
    bool scaledToFit() const override { return m_board->scaledToFit(); }
    void setScaleToFit(bool fit) override { m_board->setScaleToFit(fit); }
    QRect boardArea() const override { return m_board->boardArea->geometry(); }
    void bringOnTop() override { m_board->bringOnTop(); }

private:
    ScoreboardWindow *const &m_board;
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
    build();
    wire();
    restore();
    show();
    return Start::Started;
}

// The windows and the parts, each part built after the parts it calls and given them: an order
// that cannot work does not compile. The timers are made in this order too, which is the order
// in which timers due at the same moment fire.
void Hooptally::build() {
    Program &g = *m_game;
    // Only this copy writes the folder's files, so what an interrupted save left is no one's.
    g.storage.removeLeftoverSaves();
    // The clock font beside the program, and the CJK fonts. Before any window exists: a face
    // that a control has already looked up stays cached without its substitute.
    fonts::install(g.folder.fontFile());
    m_console = std::make_unique<ConsoleWindow>();
    ConsoleWindow *consoleWindow = m_console.get();
    g.consoleWindow = consoleWindow;
    // What context/gamecontext.cpp reads of the windows.
    g.focusStartButtonOfConsole = [consoleWindow] { consoleWindow->focusStartButton(); };
    g.consoleOnScreen = [consoleWindow] { return consoleWindow->isVisible() && !consoleWindow->isMinimized(); };
    g.windowSettings = [&g, consoleWindow]() -> std::optional<displaysettings::Values> {
        if (!g.board) return std::nullopt;
        return windowSettings(*consoleWindow, *g.board);
    };
    g.saveStatus = new SaveStatus(consoleWindow->statusNotice, consoleWindow);
    g.watchSaves(consoleWindow);
    g.autosaveTimer = g.time.createTimer(consoleWindow, 1000);
    g.focusTimer = g.time.createTimer(consoleWindow, 500, true);
    g.hornGuard = g.time.createTimer(consoleWindow, 2000, true);
    ClockKeeper &clocks = *(g.clocks = new ClockKeeper(g.time, g.model, consoleWindow));
    GameClockControl &clock = own(g.clock, g, clocks);
    own(g.shot, g, clocks);
    Periods &periods = own(g.periods, g);
    g.horns = new Horns(g.sounds, [consoleWindow](int index) { consoleWindow->showHornPlayed(index); },
                        [consoleWindow] { consoleWindow->focusStartButton(); });
    g.timeSet = new TimeSetLauncher(g.model, *consoleWindow);
    own(g.switches, g, consoleWindow->showRostersBox, consoleWindow->showRefereesBox, consoleWindow);
    QObject *owner = consoleWindow;
    YesNoPanel &question = *consoleWindow->question;
    std::function<void()> unloadBoard = [&g] {
        if (!g.board) return;
        g.board->close();
        g.board->deleteLater();
        g.board = nullptr;
    };
    ExitCommands &exits = own(g.exits, g, question, unloadBoard, owner);
    Points &points = own(g.points, g);
    consoleWindow->setLockoutTimer(g.time.createTimer(consoleWindow, 3000, true));
    Timeouts &timeouts = own(g.timeouts, g);
    Fouls &fouls = own(g.fouls, g);
    g.typingTimer = g.time.createTimer(consoleWindow, 20000);
    TypingFlag &typing = *(g.typing = new TypingFlag(g.typingTimer, consoleWindow));
    SetupPanel::Boxes setupBoxes{[consoleWindow](bool editing) { consoleWindow->showSetupEditing(editing); },
                                 [consoleWindow] { return consoleWindow->enteredSetup(); }};
    SetupPanel &setup = own(g.setup, g, typing, setupBoxes, owner);
    RosterEdits &rosterEdits = *(g.rosterEdits = new RosterEdits(g, *consoleWindow, rosterEditsWindow(*consoleWindow)));
    g.rosterFiles = new RosterFiles(g, rosterEdits, rosterFilesWindow());
    Screens &screens = *(g.screens = new Screens(consoleWindow));
    BoardPlacement &placement = own(g.placement, g, screens, consoleWindow);
    ColumnCommands &commands = own(g.commands, g, exits, screens, placement, owner);
    own(g.reports, g, exits, owner);
    OperatorActions::Handlers handlers{clock, periods, points, fouls, timeouts, rosterEdits, setup, commands, exits};
    std::function<void()> repaint = [this] { repaintAll(); };
    OperatorActions &actions = own(g.actions, g, typing, handlers, repaint);
    consoleWindow->setMessageTimer(g.time.createTimer(consoleWindow, 3000, true));
    const auto &meaning = controlmeaning::kPointButtonMeaning;
    const auto correction = [&](Side side, int points) {
        for (int i = 0; i < controlmeaning::kPointButtons; ++i)
            if (meaning[i].correction && meaning[i].side == side && meaning[i].points == points)
                return consoleWindow->pointButtons[i];
        return static_cast<PushButton *>(nullptr);
    };
    Shortcuts::Console keys{consoleWindow,
                            consoleWindow->startButton,
                            consoleWindow->hornButtons[3],
                            correction(Side::A, 1),
                            correction(Side::B, 1),
                            correction(Side::A, -1),
                            correction(Side::B, -1),
                            [consoleWindow] { return consoleWindow->inputHeld(); },
                            [&g]() -> QWidget * { return g.board; }};
    own(g.shortcuts, g, actions, typing, *g.shot, *g.horns, keys);
    QWidget *windowParent = consoleWindow;
    own(g.live, g, clock, *g.shot, windowParent);
    g.board = new ScoreboardWindow(g.time);
    placement.setBoard(std::make_unique<ScoreboardFrame>(g.board));
    m_stations = std::make_unique<StationWiring>(g);
    g.live->feed().setStationCommands(m_stations.get());
}

void Hooptally::wire() {
    Program &g = *m_game;
    ConsoleWindow *consoleWindow = g.consoleWindow;
    QObject::connect(g.autosaveTimer, &Timer::timeout, consoleWindow, [&g] { g.autosave(); });
    // One tick a second wakes the program for everything that looks once a second: the board's
    // date goes with the autosave's.
    if (g.board) {
        g.board->dateTimer->setEnabled(false);
        QObject::connect(g.autosaveTimer, &Timer::timeout, g.board, &ScoreboardWindow::refreshDate);
    }
    QObject::connect(g.hornGuard, &Timer::timeout, consoleWindow, [&g] { g.hornGuard->setEnabled(false); });
    // Both windows show every change of the match.
    QObject::connect(&g.model, &MatchModel::changed, consoleWindow, [&g](Aspects changed) {
        const Match &m = g.model.match();
        g.consoleWindow->showMatch(m, changed);
        if (g.board) g.board->showMatch(m, changed);
    });
    // A switch of ends (by the operator or before the third period), a roster's save and a match
    // reset paint the sides' rosters anew, coach captions and all.
    const auto showRosters = [&g] {
        if (!g.board) return;
        g.board->showRoster(g.model.match(), Side::A);
        g.board->showRoster(g.model.match(), Side::B);
    };
    QObject::connect(&g.model, &MatchModel::endsSwitched, consoleWindow, [&g, showRosters] {
        g.rosterEdits->followEnds();
        showRosters();
    });
    QObject::connect(g.commands, &ColumnCommands::matchWasReset, consoleWindow, showRosters);
    QObject::connect(g.rosterEdits, &RosterEdits::rosterSaved, consoleWindow, [&g](Side side) {
        if (g.board) g.board->showRoster(g.model.match(), side);
    });
    // The game-time dialog, the roster window and the focus timer, for
    // windows/timesetdialog.cpp, scoring/rosteredits.cpp and scoring/rosterfiles.cpp.
    QObject::connect(consoleWindow->changeTimeButton, &QAbstractButton::clicked, g.timeSet, &TimeSetLauncher::openDialog);
    QObject::connect(g.timeSet, &TimeSetLauncher::timeChosen, g.clock, [&g](int seconds) {
        g.clock->correct(seconds);
        g.focusTimer->setEnabled(true);
    });
    QObject::connect(g.timeSet, &TimeSetLauncher::closed, consoleWindow, [&g] { g.focusStartButton(); });
    QObject::connect(g.focusTimer, &Timer::timeout, g.timeSet, [&g] {
        g.focusStartButton();
        g.focusTimer->setEnabled(false);
    });
    QObject::connect(consoleWindow->rosterButtonA, &QAbstractButton::clicked, g.rosterEdits, [&g] { g.rosterEdits->open(Side::A); });
    QObject::connect(consoleWindow->rosterButtonB, &QAbstractButton::clicked, g.rosterEdits, [&g] { g.rosterEdits->open(Side::B); });
    for (const Side side : kSides) {
        QObject::connect(consoleWindow->rosterButtons[index(side)], &QAbstractButton::clicked, g.rosterEdits,
                         [&g, side] { g.rosterEdits->openRoster(side); });
        QObject::connect(consoleWindow->substituteButtons[index(side)], &QAbstractButton::clicked, g.rosterEdits,
                         [&g, side] { g.rosterEdits->openSubstitution(side); });
    }
    QObject::connect(g.rosterEdits, &RosterEdits::opened, g.rosterFiles,
                     [&g](QDialog *window) { connectRosterWindow(*window, *g.rosterEdits, *g.rosterFiles); });
    // What the operator does on the console reaches the parts that carry it out.
    QObject::connect(consoleWindow, &ConsoleWindow::startPausePressed, g.clock, &GameClockControl::startOrPause);
    const auto showMatchTab = [consoleWindow] {
        consoleWindow->selectTab(1);
        consoleWindow->bringToFront(consoleWindow->matchPanel);
    };
    QObject::connect(g.clock, &GameClockControl::toggled, consoleWindow, showMatchTab);
    QObject::connect(g.timeouts, &Timeouts::clockStopped, consoleWindow, showMatchTab);
    QObject::connect(consoleWindow, &ConsoleWindow::shotClockPressed, g.shot,
                     [&g](controlmeaning::ShotButton button) { g.shot->press(int(button)); });
    QObject::connect(consoleWindow, &ConsoleWindow::shotClockSwitched, g.shot, &ShotClockControl::setEnabled);
    QObject::connect(consoleWindow, &ConsoleWindow::foulPressed, g.points, &Points::openFoulPicker);
    OperatorActions *actions = g.actions;
    QObject::connect(consoleWindow, &ConsoleWindow::pointsPressed, actions, &OperatorActions::addPoints);
    QObject::connect(consoleWindow, &ConsoleWindow::totalCorrected, actions, &OperatorActions::correctTotal);
    QObject::connect(consoleWindow, &ConsoleWindow::pickPressed, actions, &OperatorActions::pick);
    QObject::connect(consoleWindow, &ConsoleWindow::pickCancelled, g.points, &Points::cancel);
    QObject::connect(consoleWindow, &ConsoleWindow::teamFoulsCorrected, actions, &OperatorActions::correctTeamFouls);
    QObject::connect(consoleWindow, &ConsoleWindow::timeoutTakenBack, actions, &OperatorActions::takeBackTimeout);
    QObject::connect(consoleWindow, &ConsoleWindow::timeoutPressed, actions, &OperatorActions::timeout);
    QObject::connect(consoleWindow, &ConsoleWindow::arrowPressed, actions, &OperatorActions::arrowTo);
    QObject::connect(consoleWindow, &ConsoleWindow::switchEndsPressed, actions, &OperatorActions::switchEnds);
    QObject::connect(consoleWindow, &ConsoleWindow::periodPicked, actions, &OperatorActions::periodChosen);
    QObject::connect(consoleWindow, &ConsoleWindow::scoreByNumberToggled, &g.model, &MatchModel::setScoreByNumber);
    QObject::connect(consoleWindow->saveSetupButton, &QAbstractButton::clicked, actions, &OperatorActions::setupSave);
    // Undo and redo, enabled while there is something to take back or do again.
    QObject::connect(consoleWindow->undoButton, &QAbstractButton::clicked, actions, &OperatorActions::undo);
    QObject::connect(consoleWindow->redoButton, &QAbstractButton::clicked, actions, &OperatorActions::redo);
    consoleWindow->undoButton->setEnabled(false);
    consoleWindow->redoButton->setEnabled(false);
    QObject::connect(&actions->stack(), &QUndoStack::canUndoChanged, consoleWindow->undoButton, &QWidget::setEnabled);
    QObject::connect(&actions->stack(), &QUndoStack::canRedoChanged, consoleWindow->redoButton, &QWidget::setEnabled);
    QObject::connect(actions, &OperatorActions::announced, consoleWindow, &ConsoleWindow::announce);
    // The live feed's panel and the teams' colours.
    QObject::connect(consoleWindow->liveButton, &QAbstractButton::clicked, g.live, &LiveData::liveClick);
    for (const Side side : kSides)
        QObject::connect(consoleWindow->colourButtons[index(side)], &QAbstractButton::clicked, g.live,
                         [&g, side] { g.live->colourClick(int(index(side))); });
    QObject::connect(g.live, &LiveData::coloursChanged, consoleWindow, &ConsoleWindow::showTeamColours);
    g.live->showColours();
    // The interface's language, chosen on the set-up tab: in place at once, kept with the
    // display settings.
    const QStringList languageFolders = translationFolders(g.folder);
    consoleWindow->offerLanguages(offeredLanguages(languageFolders), installedLanguage());
    QObject::connect(consoleWindow, &ConsoleWindow::languageChosen, consoleWindow,
                     [&g, languageFolders](const QString &code) {
                         if (!installLanguage(code, languageFolders)) {
                             // A damaged file: the design's texts, and the list says so.
                             installLanguage(QStringLiteral("zh"), languageFolders);
                             g.consoleWindow->offerLanguages(offeredLanguages(languageFolders), installedLanguage());
                         }
                         g.saveDisplaySettings();
                         g.focusStartButton();
                     });
    g.live->boardPlace = [&g] { return g.board && g.board->isVisible() ? g.board->frameGeometry() : QRect(); };
    consoleWindow->onTabClick = [&g] { g.typing->clear(); };
    QObject::connect(g.actions, &OperatorActions::matchChanged, g.live, &LiveData::markChanged);
    // The courts network, when config/courts.db names a broker.
    g.courts = new CourtsWiring(g);
    // The roster files keep a team's colour, which the live settings hold.
    RosterFiles &rosterFiles = *g.rosterFiles;
    LiveData &live = *g.live;
    rosterFiles.colourOf = [&live](const QString &team) { return live.colourOfTeam(team); };
    QObject::connect(&rosterFiles, &RosterFiles::colourRead, &live, &LiveData::setColourOfTeam);
    for (QCheckBox *box : consoleWindow->scoreByNumber)
        QObject::connect(box, &QCheckBox::toggled, consoleWindow, [&g] { g.focusStartButton(); });
    consoleWindow->onMatchTabWhileStopped = [&g] {
        if (g.board) g.board->bringOnTop();
    };
    // The command column, the exit, the report, the horns and the set-up panel: the console's
    // controls to the parts, and the parts' states back to the console's looks.
    for (int i = 0; i < 3; ++i)
        QObject::connect(consoleWindow->columnButtons[i], &QAbstractButton::clicked, g.commands,
                         [&g, i] { g.commands->command(i); });
    QObject::connect(g.commands, &ColumnCommands::boardHidden, consoleWindow, [&g](bool hidden) {
        g.consoleWindow->showBoardHidden(hidden);
        if (!g.board) return;
        if (hidden) {
            g.board->hide();
        } else {
            g.board->show();
            g.board->bringOnTop();
        }
    });
    ExitCommands *exits = g.exits;
    QObject::connect(consoleWindow->columnButtons[3], &QAbstractButton::clicked, exits, &ExitCommands::exitClick);
    QObject::connect(consoleWindow, &ConsoleWindow::closeRequested, exits, &ExitCommands::exitClick);
    QObject::connect(consoleWindow->question->yesButton, &QAbstractButton::clicked, exits, &ExitCommands::confirm);
    QObject::connect(consoleWindow->question->noButton, &QAbstractButton::clicked, exits, &ExitCommands::dismiss);
    QObject::connect(consoleWindow->question->extra, &QAbstractButton::clicked, exits, &ExitCommands::extraClick);
    QObject::connect(consoleWindow->exportButton, &QAbstractButton::clicked, g.reports, &ReportExport::exportReport);
    for (int i = 0; i < 4; ++i)
        QObject::connect(consoleWindow->hornButtons[i], &QAbstractButton::clicked, consoleWindow,
                         [&g, i] { g.horns->hornPressed(i); });
    SetupPanel *setup = g.setup;
    QObject::connect(consoleWindow, &ConsoleWindow::titleTyped, setup, &SetupPanel::titleTyped);
    QObject::connect(consoleWindow, &ConsoleWindow::coachTyped, setup, &SetupPanel::coachTyped);
    QObject::connect(consoleWindow, &ConsoleWindow::teamNameTyped, setup, &SetupPanel::teamNameTyped);
    QList<QWidget *> typedBoxes = {consoleWindow->titleBox, consoleWindow->periodLengthBoxes[0],
                                   consoleWindow->periodLengthBoxes[1], consoleWindow->overtimeLengthBoxes[0],
                                   consoleWindow->overtimeLengthBoxes[1]};
    for (QLineEdit *box : consoleWindow->nameBoxes)
        typedBoxes << box;
    g.typing->watch(typedBoxes);
    // The display switches, the board's placement and its position dialog.
    QObject::connect(g.switches, &DisplaySwitches::rostersShown, g.board, &ScoreboardWindow::setRostersShown);
    QObject::connect(g.switches, &DisplaySwitches::refereesShown, g.board, &ScoreboardWindow::setRefereesShown);
    QObject::connect(g.placement, &BoardPlacement::placeChosen, consoleWindow,
                     [&g] { g.consoleWindow->statusPanels[1]->setText(g.board->sizeStatusText()); });
    // The status bar's size is told again in a new language.
    new LanguageWatch([&g] { g.consoleWindow->statusPanels[1]->setText(g.board->sizeStatusText()); }, consoleWindow);
    // A size change asks for a write of the settings, and the status bar shows the new size.
    QObject::connect(g.board, &ScoreboardWindow::settingsChanged, consoleWindow, [&g] {
        g.saveDisplaySettings();
        g.consoleWindow->statusPanels[1]->setText(g.board->sizeStatusText());
    });
}

// The console's fixed parts, then the stored match and display settings, and both windows
// painted from the match. The match starts from the model's own start values.
void Hooptally::restore() {
    Program &g = *m_game;
    ConsoleWindow *consoleWindow = g.consoleWindow;
    // The version in the status bar; the set-up panel in front.
    // Where the files are: the version panel's tooltip names the folders.
    consoleWindow->showFolders(QDir::toNativeSeparators(g.folder.configDir()), QDir::toNativeSeparators(g.folder.dataDir()));
    consoleWindow->bringToFront(consoleWindow->setupPanel);
    consoleWindow->noteFixedSize();
    consoleWindow->tabs->move(0, 0);
    consoleWindow->statusPanels[1]->setText(g.board->sizeStatusText());
    // The panels in their places.
    consoleWindow->setupPanel->move(vb::px(30), vb::px(330));
    consoleWindow->matchPanel->move(consoleWindow->setupPanel->pos());
    consoleWindow->aboutPanel->setGeometry(consoleWindow->setupPanel->geometry());
    consoleWindow->keyChartPanel->setGeometry(consoleWindow->setupPanel->geometry());
    loadStoredMatch();
    repaintAll();
}

void Hooptally::repaintAll() {
    Program &g = *m_game;
    const Match &m = g.model.match();
    const Aspects all = ~Aspects();
    g.consoleWindow->showMatch(m, all);
    g.board->showMatch(m, all);
    g.board->showRoster(m, Side::A);
    g.board->showRoster(m, Side::B);
    g.consoleWindow->showLengths(m);
    textboxes::writeWhole(g.consoleWindow->nameBoxes[2], m.referees[0]);
    textboxes::writeWhole(g.consoleWindow->nameBoxes[3], m.referees[1]);
}

// The console at its stored place, the board on the second screen or at its stored place, and
// never over the console; a stored place on a missing screen is shown on a present one for now.
// Placed before they are shown, so that a window manager takes the places as given.
void Hooptally::show() {
    Program &g = *m_game;
    ConsoleWindow *consoleWindow = g.consoleWindow;
    g.placement->start(m_storedPlaces);
    consoleWindow->show();
    g.noteSettingsWritten();
    // The typing flag is set as the console opens.
    g.typing->set();
    const Match &m = g.model.match();
    textboxes::writeWhole(consoleWindow->nameBoxes[2], m.referees[0]);
    textboxes::writeWhole(consoleWindow->nameBoxes[3], m.referees[1]);
    g.board->show();
    g.board->bringOnTop();
    g.focusStartButton();
    g.actions->matchResumed();
    // Settings with a value that could not be used are written again with what replaced it.
    if (m_storedPlaces.unusable) g.saveDisplaySettings();
    g.autosaveTimer->setEnabled(true);
    // The live feed for streams; a port that is taken leaves the game as it is.
    g.live->apply();
}

void Hooptally::loadStoredMatch() {
    Program &g = *m_game;
    Match match = g.model.match();
    const bool complete = g.storage.loadMatch(match, nullptr, QDate::currentDate());
    g.model.restore(match);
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
    const displaysettings::Read read = m_game->storage.loadDisplaySettings(target);
    m_storedPlaces.boardPlace = read.boardPlace;
    m_storedPlaces.unusable = read.unusable;
}
