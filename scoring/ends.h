#pragma once

#include "match.h"

#include <QObject>

struct GameContext;

// Switching ends, and the possession arrow: "<<" toward side A, ">>" toward side B, or none,
// on the console's two arrow labels and the board.
class Ends : public QObject {
    Q_OBJECT
public:
    explicit Ends(GameContext &game);

    void paintArrow();

signals:
    // The ends were switched (by the operator or before the third period).
    void switched();

private:
    GameContext &m_game;
};
