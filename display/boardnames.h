#pragma once

#include <QObject>

struct GameContext;

// Paints the match title, team names, coaches and referees on the scoreboard.
class BoardNames : public QObject {
    Q_OBJECT
public:
    explicit BoardNames(GameContext &game);

    void showballtile();
    void ballnashow();

private:
    GameContext &m_game;
};
