#include "columncommands.h"

#include "consolewindow.h"
#include "ends.h"
#include "exitcommands.h"
#include "figures.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "periods.h"
#include "positiondialog.h"
#include "rosters.h"
#include "scoreboardwindow.h"
#include "vb.h"
#include "yesnopanel.h"

namespace {
const QString kBoardOff = QStringLiteral("关闭显示屏");
const QString kBoardOn = QStringLiteral("打开显示屏");
} // namespace

ColumnCommands::ColumnCommands(GameContext &game, ExitCommands &exits, Ends &ends, Periods &periods,
                               GameClockControl &clock, Figures &figures, Rosters &rosters, Screens &screens,
                               BoardPlacement &placement)
    : QObject(game.consoleWindow), m_game(game), m_screens(screens), m_placement(placement), m_exits(exits), m_ends(ends), m_periods(periods),
      m_clock(clock), m_figures(figures), m_rosters(rosters) {
    for (int i = 0; i < 3; ++i)
        connect(game.consoleWindow->columnButtons[i], &QAbstractButton::clicked, this, [this, i] { command(i); });
}

void ColumnCommands::command(int index) {
    auto *consoleWindow = m_game.consoleWindow;
    ConsoleFields &c = m_game.console;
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
        c.exitAsked = false;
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
    auto *consoleWindow = m_game.consoleWindow;
    MatchState &s = m_game.state;
    // No possession arrow, and the first period.
    m_ends.clearArrow();
    m_periods.selectSetupPeriod(1);
    m_periods.selectClockPeriod(1);
    // A full period on the clock; a running clock runs on from the full period.
    m_clock.setGameTime(s.periodLength);
    m_clock.repaintClocks();
    vb::setForeColor(consoleWindow->clock, vb::kYellow);
    if (m_game.board) vb::setForeColor(m_game.board->clock, vb::kRed);
    // Totals, the latest points, team fouls and timeouts back to 0.
    s.totalA = s.totalB = 0;
    m_game.console.latestPointsA = m_game.console.latestPointsB = 0;
    m_figures.showLatestPoints();
    m_figures.showScores();
    s.teamFoulsA = s.teamFoulsB = 0;
    m_figures.showTeamFouls();
    s.timeoutsA = s.timeoutsB = 0;
    m_figures.showTimeouts();
    // The players' points and fouls back to 0; the rosters keep their names and numbers.
    s.foulsA.fill(0);
    s.foulsB.fill(0);
    s.pointsA.fill(0);
    s.pointsB.fill(0);
    m_rosters.repaintBoth();
    // The panel itself is hidden by "确定".
}
