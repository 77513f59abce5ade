#pragma once

#include <QObject>
#include <functional>

struct GameContext;
class QWidget;
class PushButton;
class OperatorActions;
class TypingFlag;
class ShotClockControl;
class Horns;
class QKeyEvent;

// The console's single-key shortcuts. The filter sees every key pressed in any of the program's
// windows (the console, the scoreboard, the dialogs) before the control that has the focus, so
// the game runs from the keyboard whichever of them is active. Each key runs the click handler of the
// button it stands for; the space bar is the start/pause button's wherever the focus is, but in
// a text box. While the console holds its input back (the roster window is open), only the
// space bar and the horn keys act.
class Shortcuts : public QObject {
    Q_OBJECT
public:
    // The console's window and the buttons whose clicks its keys stand for.
    struct Console {
        QWidget *window = nullptr;
        PushButton *startButton = nullptr; // the space bar
        PushButton *bell = nullptr;        // F9 rings only while it is enabled
        // The totals' one-point corrections: 1, 2, F1, F2.
        PushButton *plusOneA = nullptr, *plusOneB = nullptr, *minusOneA = nullptr, *minusOneB = nullptr;
        // While it holds, only the space bar and the horns act (the roster window is open).
        std::function<bool()> inputHeld;
        // The scoreboard while there is one: its keys are the console's too.
        std::function<QWidget *()> board;
    };

    Shortcuts(GameContext &game, OperatorActions &actions, TypingFlag &typing, ShotClockControl &shot,
              Horns &horns, Console console);

    // The console's key-down handling; returns whether the key was consumed.
    bool keyDown(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool textBoxHasFocus() const;
    bool isOwnWindow(const QWidget *window) const;
    bool spaceBar(QKeyEvent *event);

    GameContext &m_game;
    OperatorActions &m_actions;
    TypingFlag &m_typing;
    ShotClockControl &m_shot;
    Horns &m_horns;
    Console m_console;
};
