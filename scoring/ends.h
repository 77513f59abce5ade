#pragma once

#include <QObject>

struct Game;

// Switching ends, and the possession arrow: "<<" toward side A, ">>" toward side B, or none.
// The arrow's state is which of the board's two arrow labels is shown.
class Ends : public QObject {
    Q_OBJECT
public:
    explicit Ends(Game &game);

    enum class Arrow { None, TowardA, TowardB };
    Arrow arrow() const;

    // The Click of ballxaohuncommd: every per-side value changes sides.
    void ballxaohuncommdClick();
    void leftlabClick();
    void rightlabClick();
    void visblelab();

private:
    void showArrow(Arrow arrow);

    Game &m_game;
};
