#include "boardplacement.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "savestatus.h"
#include "scoreboardwindow.h"

namespace {
constexpr int kFrameAllowance = 8;
constexpr int kTitleAllowance = 32;
} // namespace

BoardPlacement::BoardPlacement(GameContext &game, Screens &screens)
    : QObject(game.fr1), m_game(game), m_screens(screens) {
    connect(&screens, &Screens::changed, this, &BoardPlacement::screensChanged);
}

void BoardPlacement::start(bool storedPlace) {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    if (storedPlace) {
        if (!m_screens.holding(board->geometry())) displace();
        return;
    }
    if (const auto second = m_screens.secondary()) {
        board->setGeometry(QRect(second->geometry.topLeft(), QSize(kBoardWidth, kBoardHeight)));
        return;
    }
    placeConsoleBesideBoard(m_screens.primary());
}

// The console goes right of the board, below it, left of it or above it, the first of these
// that lies wholly on the screen; where none does, the console takes the screen's top left
// corner and the board its bottom right one.
void BoardPlacement::placeConsoleBesideBoard(const Screens::Screen &screen) {
    ConsoleWindow *console = m_game.fr1;
    ScoreboardWindow *board = m_game.board;
    const QRect area = screen.available;
    const QRect b = board->frameGeometry();
    // A window not yet shown has no frame: room is left for a window manager's title bar and
    // borders.
    QSize size = console->frameGeometry().size();
    if (!console->isVisible()) size += QSize(kFrameAllowance, kTitleAllowance);
    const QPoint candidates[] = {{b.right() + 1, b.top()},
                                 {b.left(), b.bottom() + 1},
                                 {b.left() - size.width(), b.top()},
                                 {b.left(), b.top() - size.height()},
                                 {area.left(), b.bottom() + 1},
                                 {b.right() + 1, area.top()}};
    for (QPoint at : candidates) {
        const QRect place(at, size);
        if (area.contains(place) && !place.intersects(b)) {
            console->move(at);
            return;
        }
    }
    console->move(area.topLeft());
    const QRect consoleRect(area.topLeft(), size);
    const QPoint corner(area.right() - b.width() + 1, area.bottom() - b.height() + 1);
    if (!QRect(corner, b.size()).intersects(consoleRect)) board->move(corner);
}

void BoardPlacement::displace() {
    ScoreboardWindow *board = m_game.board;
    const Screens::Screen target = m_screens.secondary().value_or(m_screens.primary());
    m_stored = board->geometry();
    m_game.storedBoardPlace = m_stored;
    const QSize size = m_stored->size().boundedTo(target.geometry.size());
    board->setGeometry(QRect(target.geometry.topLeft(), size));
    // The screen as the position dialog lists it, and its own name.
    const QString name = Screens::describe(int(m_screens.list().indexOf(target)), target) + u' ' + target.name;
    if (m_game.saveStatus)
        m_game.saveStatus->setPlaceNotice(QStringLiteral("显示屏位置不在当前屏幕上，已临时显示在") + name.trimmed());
}

void BoardPlacement::screensChanged() {
    ScoreboardWindow *board = m_game.board;
    if (!board) return;
    if (m_stored) {
        if (m_screens.holding(*m_stored)) {
            // Its screen is back: the board goes back to its stored place.
            const QRect stored = *m_stored;
            operatorChose();
            board->setGeometry(stored);
        }
        return;
    }
    if (!m_screens.holding(board->geometry())) displace();
}

void BoardPlacement::operatorChose() {
    m_stored.reset();
    m_game.storedBoardPlace.reset();
    if (m_game.saveStatus) m_game.saveStatus->setPlaceNotice({});
}
