#pragma once

#include <QObject>
#include <QPointer>

struct Game;
#include "display/positiondialog.h"

// The command column's first three buttons: the scoreboard off and on, the position dialog,
// and the match reset (asked in the yes/no panel, carried out by its "确定").
class ColumnCommands : public QObject {
    Q_OBJECT
public:
    explicit ColumnCommands(Game &game);

    void comd2Click(int index); // 0 to 2; 3 is the exit
    // The reset question's "确定".
    void matchReset();

    PositionDialog *positionDialog() const { return m_dialog; }

private:
    Game &m_game;
    QPointer<PositionDialog> m_dialog;
};
