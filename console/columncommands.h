#pragma once

#include <QObject>
#include <QPointer>

struct GameContext;
class BoardPlacement;
class Screens;
class ExitCommands;
#include "positiondialog.h"

// The command column's first three buttons: the scoreboard off and on, the position dialog,
// and the match reset (asked in the yes/no panel, carried out by its "确定").
class ColumnCommands : public QObject {
    Q_OBJECT
public:
    ColumnCommands(GameContext &game, ExitCommands &exits, Screens &screens, BoardPlacement &placement,
                   QObject *parent);

    void command(int index); // 0 to 2; 3 is the exit
    // The reset question's "确定".
    void matchReset();

    PositionDialog *positionDialog() const { return m_dialog; }

signals:
    // "关闭显示屏" hid the board, or "打开显示屏" brought it back.
    void boardHidden(bool hidden);
    // The match was reset: both windows show the rosters anew.
    void matchWasReset();

private:
    GameContext &m_game;
    Screens &m_screens;
    BoardPlacement &m_placement;
    ExitCommands &m_exits;
    QPointer<PositionDialog> m_dialog;
    bool m_boardHidden = false; // by "关闭显示屏"
};
