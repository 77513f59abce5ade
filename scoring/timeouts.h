#pragma once

#include <QObject>

struct Game;

// Timeouts: a press counts one for the side, points the arrow at it, stops a running clock
// without its stop signal, and sounds the timeout signal.
class Timeouts : public QObject {
    Q_OBJECT
public:
    explicit Timeouts(Game &game);

    void puascommdClick(int side);
    // set00(4) for side 0, set00(5) for side 1.
    void takeBack(int side);

private:
    Game &m_game;
};
