#pragma once

#include <QObject>

struct Game;
class QKeyEvent;

// The console's single-key shortcuts. The filter sees every key pressed in the console before
// the control that has the focus; keys pressed in any other window (the scoreboard, a dialog)
// reach no handler. Each key runs the Click of the button it stands for.
class Shortcuts : public QObject {
    Q_OBJECT
public:
    explicit Shortcuts(Game &game);

    // The console's key-down handling; returns whether the key was consumed.
    bool keyDown(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool textBoxHasFocus() const;

    Game &m_game;
};
