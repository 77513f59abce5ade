#pragma once

#include <QObject>

struct GameContext;
class BoardNames;
class Rosters;
class Figures;
class Points;

// Switching ends, and the possession arrow: "<<" toward side A, ">>" toward side B, or none.
// The arrow's state is which of the board's two arrow labels is shown.
class Ends : public QObject {
    Q_OBJECT
public:
    Ends(GameContext &game, BoardNames &names, Rosters &rosters, Figures &figures, Points &points);

    enum class Arrow { None, TowardA, TowardB };
    Arrow arrow() const;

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
};
