#pragma once

#include "match.h"

#include <QObject>

struct GameContext;

// Corrections of the team fouls and of the timeouts. A foul itself is a pick in the player
// picker's foul mode (see Points).
class Fouls : public QObject {
    Q_OBJECT
public:
    explicit Fouls(GameContext &game);

    // The team fouls' correction pair, and the take-back of a timeout.
    void correctTeamFouls(Side side, int delta);
    void takeBackTimeout(Side side);

private:
    GameContext &m_game;
};
