#pragma once

#include "match.h"

#include <QObject>

struct GameContext;

// Timeouts: a press counts one for the side, points the arrow at it, stops a running clock
// without its stop signal, and sounds the timeout signal.
class Timeouts : public QObject {
    Q_OBJECT
public:
    Timeouts(GameContext &game);
    void call(Side side);

signals:
    // The timeout stopped the clock, as its start/pause control would have.
    void clockStopped();

private:
    GameContext &m_game;
};
