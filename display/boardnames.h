#pragma once

#include <QObject>

struct GameContext;

// Paints the match title, team names, coaches and referees on the scoreboard.
class BoardNames : public QObject {
    Q_OBJECT
public:
    explicit BoardNames(GameContext &game);

    void showTitle();
    void showNames();

private:
    GameContext &m_game;
};
