#pragma once

#include "controlmeaning.h"
#include "match.h"
#include "matchmodel.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class YesNoPanel;
class ScorePanel;
class FoulPanel;
class TimeoutPanel;
class PickerFrame;
class SubstitutionPanel;
class ClickLabel;
class Captions;
class QRadioButton;
class Timer;

// The operator console: a tab strip over four stacked panels (set-up, match, about, key
// chart), the command column, the horn row and the status bar. The controls carry the names
// the rest of the program writes; the behaviour behind them lives with the subsystem that owns
// each control.
class ConsoleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleWindow(QWidget *parent = nullptr);

    // Hands the keyboard focus to the start/pause button, so that the space bar and the
    // shortcut keys act on the game at once.
    void focusStartButton();
    void bringToFront(QWidget *panel);
    // A click on the tab strip for the tab at `index`.
    // Moves the window, its frame kept on the screen it is dragged to (or its own).
    void moveWithinScreens(QPoint topLeft);
    void tabClick(int index);
    void selectTab(int index);
    // Notes the current size as the one the window keeps.
    void noteFixedSize();

    // While a window that edits part of the match is open (the roster window), the console
    // answers only to the start/pause button, the horn buttons and the tab strip: its other
    // controls get no clicks, so that nothing changes beneath that window's edits. The keys
    // are the shortcuts' to hold back, by inputHeld().
    void holdInput(bool held);
    bool inputHeld() const { return m_inputGate != nullptr; }
    // Whether a click on `widget` reaches it while the input is held.
    bool takesHeldInput(const QWidget *widget) const;

    // Runs when the match tab is chosen while the game clock stands still.
    std::function<void()> onMatchTabWhileStopped;
    // Runs at the end of every click on the tab strip, before the focus goes back to `startButton`.
    std::function<void()> onTabClick;

    // Tab strip and panels.
    QTabBar *tabs = nullptr;
    QFrame *setupPanel = nullptr, *matchPanel = nullptr, *aboutPanel = nullptr, *keyChartPanel = nullptr;
    QFrame *commandColumn = nullptr;
    std::array<PushButton *, 4> columnButtons{};
    PushButton *exportButton = nullptr;
    PushButton *undoButton = nullptr; // "撤销 Ctrl+Z"
    PushButton *redoButton = nullptr; // "恢复 Ctrl+Y"
    PushButton *liveButton = nullptr; // "直播数据"
    std::array<PushButton *, 4> hornButtons{};
    QLabel *spaceKeyHint = nullptr;
    QWidget *statusBar = nullptr;
    std::array<QLabel *, 2> statusPanels{};
    // Over the second panel: what the operator must know about the files, in red.
    QLabel *statusNotice = nullptr;
    // Over the second panel for a moment: what an undo or a redo did.
    QLabel *statusMessage = nullptr;
    YesNoPanel *question = nullptr;

    // Set-up panel.
    QLineEdit *titleBox = nullptr;
    std::array<QLineEdit *, 6> nameBoxes{};
    QComboBox *setupPeriodList = nullptr;
    std::array<QLineEdit *, 2> periodLengthBoxes{};
    std::array<QLineEdit *, 2> overtimeLengthBoxes{}; // an overtime's length, minutes and seconds
    QLabel *overtimeLabel = nullptr;
    PushButton *saveSetupButton = nullptr;
    std::array<PushButton *, 2> colourButtons{}; // the teams' colours on the stream pages
    PushButton *rosterButtonA = nullptr, *rosterButtonB = nullptr;
    QCheckBox *showRostersBox = nullptr, *showRefereesBox = nullptr;
    // The interface's language: the items carry the language's code ("zh", "en").
    QLabel *languageLabel = nullptr;
    QComboBox *languageList = nullptr;

    // Match panel.
    std::array<QLabel *, 2> teamNameLabels{};
    QFrame *clockFrame = nullptr;
    QLabel *clock = nullptr;
    PushButton *changeTimeButton = nullptr;
    QComboBox *periodList = nullptr;
    QFrame *shotClockFrame = nullptr;
    QLabel *shotClock = nullptr;
    QCheckBox *shotClockSwitch = nullptr;
    QFrame *shotClockButtonFrame = nullptr;
    std::array<PushButton *, 6> shotClockButtons{};
    PushButton *startButton = nullptr;

    // Points: the two scoring panels, their ten buttons (0-2 A's +1..+3, 3-5 B's, 6 B's minus,
    // 7 A's minus, 8 A's single point, 9 B's), the latest-points labels and the team totals.
    ScorePanel *scorePanelA = nullptr, *scorePanelB = nullptr;
    std::array<PushButton *, 10> pointButtons{};
    std::array<QCheckBox *, 2> scoreByNumber{};
    std::array<QLabel *, 2> latestPointsLabels{};
    std::array<QLineEdit *, 2> totalBoxes{};
    // Fouls and timeouts; correctionButtons 0-3 correct team fouls, 4-5 take back a timeout.
    FoulPanel *foulPanelA = nullptr, *foulPanelB = nullptr;
    std::array<PushButton *, 2> foulButtons{};
    std::array<QLabel *, 2> teamFoulCounts{};
    std::array<PushButton *, 6> correctionButtons{};
    TimeoutPanel *timeoutPanelA = nullptr, *timeoutPanelB = nullptr;
    std::array<PushButton *, 2> timeoutButtons{};
    std::array<QLabel *, 2> timeoutCounts{};
    // Rosters: the roster window for a side, and for a substitution.
    std::array<PushButton *, 2> rosterButtons{};
    SubstitutionPanel *substitutionPanelA = nullptr, *substitutionPanelB = nullptr;
    std::array<PushButton *, 2> substituteButtons{};
    // The player pickers.
    PickerFrame *pickerA = nullptr, *pickerB = nullptr;
    std::array<QRadioButton *, kRosterSlots> pickerOptionsA{}, pickerOptionsB{};
    std::array<PushButton *, 2> pickerCancelButtons{};
    // Switching ends and the possession arrow.
    PushButton *switchEndsButton = nullptr;
    ClickLabel *arrowLabelA = nullptr, *arrowLabelB = nullptr;
    std::array<QLabel *, 3> arrowKeyHints{};

    PickerFrame *picker(int side) const { return side == 0 ? pickerA : pickerB; }

    // Paints what the match decides for the aspects given. A set-up box is written only when
    // it holds something else, so that a box being typed in keeps its cursor.
    void showMatch(const Match &match, Aspects changed);
    // The set-up panel's length boxes from the match: written at the start and by an undo, not
    // at every change, so that an edit in progress stays.
    void showLengths(const Match &match);
    // The rest of +1/+2/+3: a pressed button is out of use for three seconds, counted on this
    // timer. Without one the buttons do not rest.
    void setLockoutTimer(Timer *timer);
    // Shows a message over the status bar for three seconds, counted on `timer`; a notice about
    // the files stays in front of it.
    void setMessageTimer(Timer *timer);
    // The colour buttons of the set-up panel show the teams' colours ("#rrggbb").
    void showTeamColours(const QString &a, const QString &b);
    void announce(const QString &text);
    // The version panel's tooltip names the folders of the match data and of the reports.
    void showFolders(const QString &config, const QString &reports);

    // The languages offered (codes, the design's "zh" among them) and the one in use.
    void offerLanguages(const QStringList &codes, const QString &current);
    // The language the operator chose on the set-up tab, or the one the settings file gave;
    // empty while neither did (the command line or the system decide).
    QString chosenLanguage() const { return m_chosenLanguage; }
    void setChosenLanguage(const QString &code) { m_chosenLanguage = code; }

    // The command column's, the horn row's and the set-up panel's looks, as the parts behind
    // them decide.
    // The board switch offers "打开显示屏" while the board is hidden, "关闭显示屏" while shown.
    void showBoardHidden(bool hidden);
    // The horn just played (0 to 2) in red, the other two in white.
    void showHornPlayed(int index);
    // The referees, the period and the lengths open for editing behind "保存信息", or locked
    // behind "编辑信息".
    void showSetupEditing(bool editing);
    // The locked boxes as they are typed: trimmed referees, a length only where both of its
    // boxes hold a number, and the period chosen in the set-up list.
    MatchModel::Setup enteredSetup() const;

signals:
    // Any request to close the console; the window itself stays.
    void closeRequested();

    // What the operator asks for with the console's controls.
    void pointsPressed(Side side, int points); // +1, +2, +3
    void totalCorrected(Side side, int delta); // the small one-point pair
    void pickPressed(Side side, int slot);
    void pickCancelled(Side side);
    void foulPressed(Side side);
    void teamFoulsCorrected(Side side, int delta);
    void timeoutPressed(Side side);
    void timeoutTakenBack(Side side);
    void arrowPressed(Side side);
    void switchEndsPressed();
    void startPausePressed();
    void shotClockPressed(controlmeaning::ShotButton button);
    void periodPicked(int number); // 1 to 4, 5 and on for the overtimes
    void languageChosen(const QString &code);
    void scoreByNumberToggled(Side side, bool on);
    void shotClockSwitched(bool on);
    // The set-up panel's boxes at every change, the program's own writes included.
    void titleTyped(const QString &title);
    void coachTyped(Side side, const QString &coach);
    void teamNameTyped(Side side, const QString &name);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPanels();
    void buildSetupPanel();
    void buildMatchPanel();
    void buildScoringPanels();
    void buildAboutPanel();
    void buildCommandColumn();
    void buildHornRow();
    void buildStatusBar();
    void connectIntents();
    void connectSetupIntents();
    void showClock(const GameClock &clock);
    void showShotClock(const ShotClock &shot);
    void showPicker(const Match &match, Side side);
    void showPeriods(const Match &match);
    // The captions that follow the state (start or pause, board on or off, edit or save, the
    // pickers' modes) and the texts fitted to their boxes, in the interface's language.
    void retranslate();
    // The start button's caption for the clock's state, an open picker's for its mode.
    void showStateCaptions();
    void fitCaptions();

    // Where a drag of the window took hold of it, and the size the window keeps (twips).
    QPointF m_dragFrom;
    QSizeF m_fixedSize;
    QList<QWidget *> m_dragHandles;
    // Whether the start button offers a pause (the clock runs), as the match last showed it.
    bool m_pauseOffered = false;
    QList<QWidget *> m_focusReturners;
    QObject *m_inputGate = nullptr;
    Timer *m_lockout = nullptr;
    Timer *m_messageTimer = nullptr;
    // The referees last painted: their boxes are written only when the match's referees change,
    // never over an edit in progress.
    std::optional<std::array<QString, 2>> m_shownReferees;
    Captions *m_captions = nullptr;
    bool m_boardHidden = false;
    bool m_setupEditing = false;
    std::array<Picker, 2> m_pickerModes{Picker::Closed, Picker::Closed};
    QString m_configFolder, m_reportFolder;
    QString m_chosenLanguage;
    // The design's places of the controls whose width follows their text.
    QRect m_periodListPlace, m_setupPeriodListPlace;
};
