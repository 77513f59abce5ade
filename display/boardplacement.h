#pragma once

#include "boardframe.h"
#include "screens.h"

#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

struct GameContext;

// Where the board and the console sit on the screens. The console goes back to its stored
// place (on a present screen); at the first start the board goes to the second screen. Whenever
// the board would cover part of the console at the start, the console moves beside or below
// it. A stored board place on no present screen, or one that leaves the console no room on any
// screen, shows the board at its design size for this run where the console stays whole, says
// so, and keeps the stored place in the settings until the operator saves a new one; when the
// screen comes back, so does the board.
class BoardPlacement : public QObject {
    Q_OBJECT
public:
    // The console is the window the board keeps clear of; the board is handed in once it exists.
    BoardPlacement(GameContext &game, Screens &screens, QWidget *console);
    ~BoardPlacement() override;

    void setBoard(std::unique_ptr<BoardFrame> board);
    // The board while there is one.
    BoardFrame *board() const { return m_board && m_board->window() ? m_board.get() : nullptr; }
    QWidget *console() const { return m_console; }

    static constexpr int kBoardWidth = 576; // the board's design size, in pixels
    static constexpr int kBoardHeight = 288;

    // What the display settings held.
    struct Stored {
        bool boardPlace = false;         // the board's place, applied to the board already
        std::optional<QPoint> console;   // the console's frame's top left, in pixels
        QString consoleScreen;           // the screen the console was on
        bool unusable = false;           // a value could not be used and was replaced
    };
    // Before both windows are shown.
    void start(const Stored &stored);
    // The operator saved a place: a temporary place ends with it.
    void operatorChose();
    bool displaced() const { return m_stored.has_value(); }

signals:
    // The operator saved a place for the board.
    void placeChosen();

private:
    enum class Away { MissingScreen, CoversConsole };

    void screensChanged();
    void placeConsole(const Stored &stored);
    bool moveConsoleClear();
    void moveConsoleToCorner();
    void showAway(Away why, bool mayShrink);
    std::optional<QRect> freePlace(const Screens::Screen &screen, bool shrink) const;
    QRect consoleFrame() const;
    bool coversConsole(const QRect &board) const;
    void showNotice();

    GameContext &m_game;
    Screens &m_screens;
    QWidget *m_console;
    std::unique_ptr<BoardFrame> m_board;
    std::optional<QRect> m_stored; // the stored place while the board is shown elsewhere
    // Why the board is away from its stored place and the screen (from 1) it is shown on.
    struct AwayNote {
        Away why;
        int screen;
    };
    std::optional<AwayNote> m_away;
    bool m_unusable = false;
};
