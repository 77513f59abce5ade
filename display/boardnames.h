#pragma once

#include <QObject>

struct Game;

// Paints the match title, team names, coaches and referees on the scoreboard.
class BoardNames : public QObject {
    Q_OBJECT
public:
    explicit BoardNames(Game &game);

    void showballtile();
    void ballnashow();

private:
    Game &m_game;
};
