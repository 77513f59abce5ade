#pragma once

#include "screens.h"

#include <QObject>
#include <QRect>
#include <optional>

struct GameContext;

// Where the board and the console sit on the screens. At the first start the board goes to the
// second screen, or, with one screen, the console goes where the board does not cover it. A
// stored place on no present screen shows the board on a present one for this run, says so,
// and keeps the stored place in the settings until the operator saves a new one; when the
// screen comes back, so does the board.
class BoardPlacement : public QObject {
    Q_OBJECT
public:
    BoardPlacement(GameContext &game, Screens &screens);

    static constexpr int kBoardWidth = 576; // the board's design size, in pixels
    static constexpr int kBoardHeight = 288;

    // Once both windows are shown; `storedPlace` says whether the settings held the board's place.
    void start(bool storedPlace);
    // The operator saved a place: a temporary place ends with it.
    void operatorChose();
    bool displaced() const { return m_stored.has_value(); }

private:
    void screensChanged();
    void displace();
    void placeConsoleBesideBoard(const Screens::Screen &screen);

    GameContext &m_game;
    Screens &m_screens;
    std::optional<QRect> m_stored; // the stored place while the board is shown elsewhere
};
