#pragma once

#include <QObject>

struct GameContext;
class OperatorActions;
class TypingFlag;
class ShotClock;
class Horns;
class QKeyEvent;

// The console's single-key shortcuts. The filter sees every key pressed in the console before
// the control that has the focus; keys pressed in any other window (the scoreboard, a dialog)
// reach no handler. Each key runs the Click of the button it stands for.
class Shortcuts : public QObject {
    Q_OBJECT
public:
    Shortcuts(GameContext &game, OperatorActions &actions, TypingFlag &typing, ShotClock &shot,
              Horns &horns);

    // The console's key-down handling; returns whether the key was consumed.
    bool keyDown(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool textBoxHasFocus() const;

    GameContext &m_game;
    OperatorActions &m_actions;
    TypingFlag &m_typing;
    ShotClock &m_shot;
    Horns &m_horns;
};
