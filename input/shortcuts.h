#pragma once

#include <QObject>

struct GameContext;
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
    Shortcuts(GameContext &game, OperatorActions &actions, TypingFlag &typing, ShotClockControl &shot,
              Horns &horns);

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
};
