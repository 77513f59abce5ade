#pragma once

#include <QObject>
#include <QString>

struct GameContext;
class BoardNames;

// Paints a side's roster on the scoreboard: its team name and coach, and the filled slots
// packed into the rows from the top, with their numbers, names, foul marks and points. The side
// is the one named by the record's roster-open flags.
class Rosters : public QObject {
    Q_OBJECT
public:
    Rosters(GameContext &game, BoardNames &names);

    void showRosters();
    // Hides the rows and marks of the flagged side (both sides when both flags are set).
    void clearRosters();
    // Shows the five marks of display row `row` of a side and lights `fouls` of them.
    void showFoulMarks(int row, int fouls, const QString &side);
    // Sets each flag in turn around a showRosters, side A then side B.
    void repaintBoth();
    void repaintSide(int side);

private:
    GameContext &m_game;
    BoardNames &m_names;
};
