#include "boardplacement.h"

#include "gamecontext.h"
#include "languagewatch.h"
#include "savestatus.h"
#include "vb.h"

namespace {
constexpr int kFrameAllowance = 8;
constexpr int kTitleAllowance = 32;
// A board scaled down to a free part of a screen is not made smaller than this.
constexpr int kSmallestBoardWidth = BoardPlacement::kBoardWidth / 2;
} // namespace

BoardPlacement::BoardPlacement(GameContext &game, Screens &screens, QWidget *console)
    : QObject(console), m_game(game), m_screens(screens), m_console(console) {
    connect(&screens, &Screens::changed, this, &BoardPlacement::screensChanged);
    new LanguageWatch([this] { showNotice(); }, this);
}

BoardPlacement::~BoardPlacement() = default;

void BoardPlacement::setBoard(std::unique_ptr<BoardFrame> board) { m_board = std::move(board); }

void BoardPlacement::start(const Stored &stored) {
    QWidget *board = m_board ? m_board->window() : nullptr;
    if (!board) return;
    m_unusable = stored.unusable;
    placeConsole(stored);
    if (!stored.boardPlace) {
        if (const auto second = m_screens.secondary())
            board->setGeometry(QRect(second->geometry.topLeft(), QSize(kBoardWidth, kBoardHeight)));
    } else if (!m_screens.holding(board->geometry())) {
        showAway(Away::MissingScreen, false);
    }
    // At the start the console may move, so that the board keeps its size.
    if (coversConsole(board->frameGeometry()) && !moveConsoleClear()) {
        if (stored.boardPlace) showAway(m_stored ? Away::MissingScreen : Away::CoversConsole, true);
        if (coversConsole(board->frameGeometry()) && !moveConsoleClear()) moveConsoleToCorner();
    }
    showNotice();
}

// The stored place, kept on the screen it was on (or the one that holds most of it); without
// one, or with none of its screens present, the middle of the primary screen.
void BoardPlacement::placeConsole(const Stored &stored) {
    const QSize size = consoleFrame().size();
    const Screens::Screen primary = m_screens.primary();
    QPoint at = vb::within(primary.available.center() - QPoint(size.width() / 2, size.height() / 2), size,
                           primary.available);
    if (stored.console) {
        const QRect wanted(*stored.console, size);
        std::optional<Screens::Screen> screen;
        for (const Screens::Screen &s : m_screens.list())
            if (!stored.consoleScreen.isEmpty() && s.name == stored.consoleScreen) screen = s;
        if (!screen) screen = m_screens.holding(wanted);
        if (screen) at = vb::within(wanted.topLeft(), size, screen->available);
    }
    m_console->move(at);
}

// The console goes right of the board, below it, left of it or above it, the first of these
// that lies wholly on a screen, its own screen tried first, then the board's, then the rest.
bool BoardPlacement::moveConsoleClear() {
    const QRect b = m_board->window()->frameGeometry();
    const QRect frame = consoleFrame();
    const QSize size = frame.size();
    QList<Screens::Screen> order;
    for (const auto &first : {m_screens.holding(frame), m_screens.holding(b)})
        if (first && !order.contains(*first)) order.append(*first);
    for (const Screens::Screen &s : m_screens.list())
        if (!order.contains(s)) order.append(s);
    for (const Screens::Screen &screen : order) {
        const QRect area = screen.available;
        const QPoint candidates[] = {{b.right() + 1, b.top()},
                                     {b.left(), b.bottom() + 1},
                                     {b.left() - size.width(), b.top()},
                                     {b.left(), b.top() - size.height()},
                                     {area.left(), b.bottom() + 1},
                                     {b.right() + 1, area.top()},
                                     area.center() - QPoint(size.width() / 2, size.height() / 2),
                                     area.topLeft()};
        for (QPoint at : candidates) {
            const QRect place(at, size);
            if (area.contains(place) && !place.intersects(b)) {
                m_console->move(at);
                return true;
            }
        }
    }
    return false;
}

// Where no screen has room beside the board: the console takes its screen's top left corner
// and the board, if it clears the console there, the bottom right one.
void BoardPlacement::moveConsoleToCorner() {
    QWidget *board = m_board->window();
    const QRect area = m_screens.holding(board->frameGeometry()).value_or(m_screens.primary()).available;
    const QRect b = board->frameGeometry();
    m_console->move(area.topLeft());
    const QPoint corner(area.right() - b.width() + 1, area.bottom() - b.height() + 1);
    if (!coversConsole(QRect(corner, b.size()))) board->move(corner);
}

// The board away from its stored place: at its design size on a screen where it leaves the
// console whole, the second screen before the primary one; where none has room for that, a
// board that scales may be made smaller (`mayShrink`) to fit where the console leaves room.
// Without any room it takes the first screen's top left corner.
void BoardPlacement::showAway(Away why, bool mayShrink) {
    QWidget *board = m_board->window();
    if (!m_stored) m_stored = board->geometry();
    m_game.storedBoardPlace = m_stored;
    QList<Screens::Screen> order;
    for (const Screens::Screen &s : m_screens.list())
        if (!s.primary) order.append(s);
    order.append(m_screens.primary());
    Screens::Screen shownOn = order.first();
    QRect place(shownOn.geometry.topLeft(), QSize(kBoardWidth, kBoardHeight));
    bool found = false;
    for (bool shrink : {false, true}) {
        if (found || (shrink && !(mayShrink && m_board->scaledToFit()))) break;
        for (const Screens::Screen &screen : order) {
            if (const auto free = freePlace(screen, shrink)) {
                place = *free;
                shownOn = screen;
                found = true;
                break;
            }
        }
    }
    board->setGeometry(place);
    m_away = AwayNote{why, int(m_screens.list().indexOf(shownOn)) + 1};
    showNotice();
}

// The first part of the screen beside the console (right, below, left, above; the whole screen
// if the console is not on it) that holds the board at its design size, or, shrinking, the part
// that holds it largest (down to half its design size).
std::optional<QRect> BoardPlacement::freePlace(const Screens::Screen &screen, bool shrink) const {
    const QRect area = screen.available;
    const QRect c = consoleFrame();
    QList<QRect> parts;
    if (!area.intersects(c)) {
        parts = {area};
    } else {
        parts = {QRect(QPoint(c.right() + 1, area.top()), area.bottomRight()),
                 QRect(QPoint(area.left(), c.bottom() + 1), area.bottomRight()),
                 QRect(area.topLeft(), QPoint(c.left() - 1, area.bottom())),
                 QRect(area.topLeft(), QPoint(area.right(), c.top() - 1))};
    }
    std::optional<QRect> best;
    for (const QRect &part : parts) {
        if (!shrink) {
            if (part.width() >= kBoardWidth && part.height() >= kBoardHeight)
                return QRect(part.topLeft(), QSize(kBoardWidth, kBoardHeight));
            continue;
        }
        const int width = qMin(part.width(), part.height() * 2) / 2 * 2;
        if (width >= kSmallestBoardWidth && (!best || width > best->width()))
            best = QRect(part.topLeft(), QSize(width, width / 2));
    }
    return best;
}

QRect BoardPlacement::consoleFrame() const {
    const QWidget *console = m_console;
    // A window not yet shown has no frame: room is left for a window manager's title bar and
    // borders.
    QSize size = console->frameGeometry().size();
    if (!console->isVisible()) size += QSize(kFrameAllowance, kTitleAllowance);
    return QRect(console->pos(), size);
}

bool BoardPlacement::coversConsole(const QRect &board) const { return board.intersects(consoleFrame()); }

void BoardPlacement::screensChanged() {
    QWidget *board = m_board ? m_board->window() : nullptr;
    if (!board) return;
    if (m_stored) {
        if (m_screens.holding(*m_stored) && !coversConsole(*m_stored)) {
            // Its screen is back: the board goes back to its stored place.
            const QRect stored = *m_stored;
            m_stored.reset();
            m_game.storedBoardPlace.reset();
            m_away.reset();
            board->setGeometry(stored);
            showNotice();
            return;
        }
        showAway(m_screens.holding(*m_stored) ? Away::CoversConsole : Away::MissingScreen, true);
    } else if (!m_screens.holding(board->geometry())) {
        showAway(Away::MissingScreen, true);
    } else {
        return;
    }
    // While the game runs the console stays where the operator has it, unless no screen has
    // room for the board beside it.
    if (coversConsole(board->frameGeometry())) moveConsoleClear();
}

void BoardPlacement::operatorChose() {
    m_stored.reset();
    m_game.storedBoardPlace.reset();
    m_away.reset();
    m_unusable = false;
    showNotice();
    emit placeChosen();
}

void BoardPlacement::showNotice() {
    QStringList notes;
    if (m_away)
        notes << (m_away->why == Away::MissingScreen ? tr("显示屏位置不在当前屏幕上，已临时显示在屏幕%1")
                                                     : tr("显示屏位置会遮住控制台，已临时显示在屏幕%1"))
                     .arg(m_away->screen);
    if (m_unusable) notes << tr("显示设置中有无法使用的值，已改用默认值");
    if (m_game.saveStatus) m_game.saveStatus->setPlaceNotice(notes.join(tr("；")));
}
