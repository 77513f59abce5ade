#include "columncommands.h"

#include "consolewindow.h"
#include "exitcommands.h"
#include "gamecontext.h"
#include "positiondialog.h"
#include "scoreboardwindow.h"
#include "vb.h"
#include "yesnopanel.h"

namespace {
const QString kBoardOff = QStringLiteral("关闭显示屏");
const QString kBoardOn = QStringLiteral("打开显示屏");
} // namespace

ColumnCommands::ColumnCommands(GameContext &game, ExitCommands &exits, Screens &screens, BoardPlacement &placement)
    : QObject(game.consoleWindow), m_game(game), m_screens(screens), m_placement(placement), m_exits(exits) {
    for (int i = 0; i < 3; ++i)
        connect(game.consoleWindow->columnButtons[i], &QAbstractButton::clicked, this, [this, i] { command(i); });
}

void ColumnCommands::command(int index) {
    auto *consoleWindow = m_game.consoleWindow;
    GameContext::ExitFlow &c = m_game.exitFlow;
    switch (index) {
    case 0:
        // Hidden, the board is still written and shows its current contents when it returns.
        m_boardHidden = !m_boardHidden;
        if (m_boardHidden) {
            consoleWindow->columnButtons[0]->setCaption(kBoardOn);
            if (m_game.board) m_game.board->hide();
        } else {
            consoleWindow->columnButtons[0]->setCaption(kBoardOff);
            if (m_game.board) {
                m_game.board->show();
                m_game.board->bringOnTop();
            }
        }
        break;
    case 1:
        if (!m_dialog) m_dialog = new PositionDialog(m_game, m_screens, m_placement);
        m_dialog->showForward();
        break;
    case 2:
        c.asked = false;
        c.reportToOpen.clear();
        m_exits.clearNotice();
        consoleWindow->question->showQuestion();
        consoleWindow->question->setQuestion(QStringLiteral("是否清空所有数据？"));
        break;
    default:
        return;
    }
    m_game.focusStartButton();
}

void ColumnCommands::matchReset() {
    // No possession arrow, the first period and a full period on the clock (a running clock runs
    // on from it); totals, the latest points, team fouls, timeouts and the players' points and
    // fouls back to 0. The rosters keep their names and numbers.
    m_game.model.reset();
    emit matchWasReset();
    // The panel itself is hidden by "确定".
}
