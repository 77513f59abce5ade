#pragma once

#include "match.h"

#include <QObject>

struct GameContext;
class BoardNames;
class Rosters;
class Figures;
class Points;

// Switching ends, and the possession arrow: "<<" toward side A, ">>" toward side B, or none.
// The arrow is kept here; the console's two arrow labels and the board's show it.
class Ends : public QObject {
    Q_OBJECT
public:
    Ends(GameContext &game, BoardNames &names, Rosters &rosters, Figures &figures, Points &points);

    using Arrow = ::Arrow;
    Arrow arrow() const { return m_arrow; }

    // Every per-side value changes sides.
    void switchEnds();
    void arrowTowardA();
    void arrowTowardB();
    void clearArrow();

signals:
    // The ends were switched (by the operator or before the third period).
    void switched();

private:
    void showArrow(Arrow arrow);

    GameContext &m_game;
    BoardNames &m_names;
    Rosters &m_rosters;
    Figures &m_figures;
    Points &m_points;
    Arrow m_arrow = Arrow::None;
};
