#pragma once

#include "match.h"

#include <QObject>

struct GameContext;

// Fouls: the foul buttons open the picker in foul mode; a pick adds a personal and a team foul
// and lights one more mark of the player's row. The correction buttons 0 to 3 change team fouls
// alone; 4 and 5 take back a timeout.
class Fouls : public QObject {
    Q_OBJECT
public:
    explicit Fouls(GameContext &game);

    // A correction button, 0 to 5.
    void correct(int index);

private:
    GameContext &m_game;
};
