#pragma once

#include "match.h"

#include <QObject>
#include <array>

struct GameContext;
class Timer;

// Points: the ten scoring buttons, the lockout of +1/+2/+3, and the player picker that credits
// a press to a player (in points mode) or records a foul (in foul mode).
class Points : public QObject {
    Q_OBJECT
public:
    Points(GameContext &game);

    // A point button, index 0 to 9: side A's +1, +2, +3 (0 to 2), side B's (3 to 5), then the
    // one-point corrections (7 and 8 side A's, 6 and 9 side B's).
    void press(int index);
    // Opens the side's picker for a foul.
    void openFoulPicker(Side side);
    // A player of the side's picker, by slot: what the picker is open for is done.
    void pick(Side side, int slot);
    // The picker's cancel button.
    void cancel(Side side);

    Timer *lockoutTimer = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endLockout();
    void colourSmallPair(int pressed, int partner);

    GameContext &m_game;
};
