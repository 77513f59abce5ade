#pragma once

#include "match.h"

#include <QObject>

struct GameContext;

// The player picker: it credits a +1/+2/+3 press to a player (in points mode) or records a foul
// (in foul mode), with their sounds.
class Points : public QObject {
    Q_OBJECT
public:
    Points(GameContext &game);

    // Opens the side's picker for a foul.
    void openFoulPicker(Side side);
    // A player of the side's picker, by slot: what the picker is open for is done.
    void pick(Side side, int slot);
    // The picker's cancel button.
    void cancel(Side side);

private:
    GameContext &m_game;
};
