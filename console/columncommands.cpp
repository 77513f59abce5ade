#include "columncommands.h"

#include "exitcommands.h"
#include "gamecontext.h"
#include "positiondialog.h"

ColumnCommands::ColumnCommands(GameContext &game, ExitCommands &exits, Screens &screens, BoardPlacement &placement,
                               QObject *parent)
    : QObject(parent), m_game(game), m_screens(screens), m_placement(placement), m_exits(exits) {}

void ColumnCommands::command(int index) {
    GameContext::ExitFlow &c = m_game.exitFlow;
    switch (index) {
    case 0:
        // Hidden, the board is still written and shows its current contents when it returns.
        m_boardHidden = !m_boardHidden;
        emit boardHidden(m_boardHidden);
        break;
    case 1:
        if (!m_dialog) m_dialog = new PositionDialog(m_game, m_screens, m_placement);
        m_dialog->showForward();
        break;
    case 2:
        c.asked = false;
        c.reportToOpen.clear();
        m_exits.clearNotice();
        m_exits.ask([] { return tr("是否清空所有数据？"); });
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
