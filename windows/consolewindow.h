#pragma once

#include "matchstate.h"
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

class YesNoPanel;
class ScorePanel;
class FoulPanel;
class TimeoutPanel;
class PickerFrame;
class SubstitutionPanel;
class ClickLabel;
class QRadioButton;

// The operator console `Fr1`: a tab strip over four stacked panels (set-up, match, about, key
// chart), the command column, the horn row and the status bar. The controls carry the names
// the rest of the program writes; the behaviour behind them lives with the subsystem that owns
// each control.
class ConsoleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleWindow(ConsoleFields &fields, QWidget *parent = nullptr);

    // Hands the keyboard focus to the start/pause button, so that the space bar and the
    // shortcut keys act on the game at once.
    void focusStartButton();
    void bringToFront(QWidget *panel);
    // The Click of the tab strip for the tab at `index`.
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
    // Runs at the end of every Click of the tab strip, before the focus goes back to `OK`.
    std::function<void()> onTabClick;

    // Tab strip and panels.
    QTabBar *Tab1 = nullptr;
    QFrame *F1 = nullptr, *F2 = nullptr, *F3 = nullptr, *F7 = nullptr;
    QFrame *rightframe = nullptr;
    std::array<PushButton *, 4> comd2{};
    PushButton *outdatacommd = nullptr;
    PushButton *undocommd = nullptr; // "撤销 Ctrl+Z"
    PushButton *redocommd = nullptr; // "恢复 Ctrl+Y"
    PushButton *livecommd = nullptr; // "直播数据"
    std::array<PushButton *, 4> offsound{};
    QLabel *Imk = nullptr;
    QWidget *St1 = nullptr;
    std::array<QLabel *, 2> St1Panel{};
    // Over the second panel: what the operator must know about the files, in red.
    QLabel *St1Notice = nullptr;
    // Over the second panel for a moment: what an undo or a redo did.
    QLabel *St1Message = nullptr;
    YesNoPanel *Fer6 = nullptr;

    // Set-up panel.
    QLineEdit *Text1 = nullptr;
    std::array<QLineEdit *, 6> t1{};
    QComboBox *Co1 = nullptr;
    std::array<QLineEdit *, 2> settxt{};
    std::array<QLineEdit *, 2> ottxt{}; // an overtime's length, minutes and seconds
    QLabel *overtimeLabel = nullptr;
    PushButton *save = nullptr;
    std::array<PushButton *, 2> colourcommd{}; // the teams' colours on the stream pages
    PushButton *commd1 = nullptr, *commd2 = nullptr;
    QCheckBox *chst1 = nullptr, *chst2 = nullptr;

    // Match panel.
    std::array<QLabel *, 2> labaa{};
    QFrame *F6 = nullptr;
    QLabel *timelab = nullptr;
    PushButton *com2 = nullptr;
    QComboBox *numlab = nullptr;
    QFrame *Frame5 = nullptr;
    QLabel *lab24 = nullptr;
    QCheckBox *Ch24 = nullptr;
    QFrame *F8 = nullptr;
    std::array<PushButton *, 6> in14{};
    PushButton *OK = nullptr;

    // Points: the two scoring panels, their ten buttons (0-2 A's +1..+3, 3-5 B's, 6 B's minus,
    // 7 A's minus, 8 A's single point, 9 B's), the latest-points labels and the team totals.
    ScorePanel *aF3 = nullptr, *Frame2 = nullptr;
    std::array<PushButton *, 10> addcomd1{};
    std::array<QCheckBox *, 2> haomach1{};
    std::array<QLabel *, 2> denumlab{};
    std::array<QLineEdit *, 2> txtdata{};
    // Fouls and timeouts; set00 0-3 correct team fouls, 4-5 take back a timeout.
    FoulPanel *aF4 = nullptr, *bF4 = nullptr;
    std::array<PushButton *, 2> a2{};
    std::array<QLabel *, 2> flab1{};
    std::array<PushButton *, 6> set00{};
    TimeoutPanel *aF6 = nullptr, *Frame4 = nullptr;
    std::array<PushButton *, 2> puascommd{};
    std::array<QLabel *, 2> plab{};
    // Rosters: the roster window for a side, and for a substitution.
    std::array<PushButton *, 2> setballcommda{};
    SubstitutionPanel *aF5 = nullptr, *bF5 = nullptr;
    std::array<PushButton *, 2> a1{};
    // The player pickers.
    PickerFrame *Fanframe = nullptr, *Fanframe1 = nullptr;
    std::array<QRadioButton *, kRosterSlots> OA1{}, OA2{};
    std::array<PushButton *, 2> fancommdw{};
    // Switching ends and the possession arrow.
    PushButton *ballxaohuncommd = nullptr;
    ClickLabel *leftlab = nullptr, *rightlab = nullptr;
    std::array<QLabel *, 3> Label7{};

    PickerFrame *picker(int side) const { return side == 0 ? Fanframe : Fanframe1; }

signals:
    // Any request to close the console; the window itself stays.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanels();
    void buildSetupPanel();
    void buildMatchPanel();
    void buildScoringPanels();
    void buildAboutPanel();
    void buildCommandColumn();
    void buildHornRow();
    void buildStatusBar();

    ConsoleFields &m_fields;
    QList<QWidget *> m_dragHandles;
    QList<QWidget *> m_focusReturners;
    QObject *m_inputGate = nullptr;
};
