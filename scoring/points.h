#pragma once

#include "match.h"

#include <QObject>
#include <array>

struct GameContext;
class Figures;
class Timer;

// Points: the ten scoring buttons, the lockout of +1/+2/+3, and the player picker that credits
// a press to a player (in points mode) or records a foul (in foul mode).
class Points : public QObject {
    Q_OBJECT
public:
    Points(GameContext &game, Figures &figures);

    static const QString kPointsMode; // "号码-得分"
    static const QString kFoulMode;   // "号码-犯规"

    // A point button, index 0 to 9: side A's +1, +2, +3 (0 to 2), side B's (3 to 5), then the
    // one-point corrections (7 and 8 side A's, 6 and 9 side B's).
    void press(int index);
    // Fills and opens the picker of a side, for points or for a foul.
    void showPicker(int side, Picker mode);
    // What the side's picker is open for; Closed while it is closed.
    Picker pickerMode(int side) const { return m_pickers[std::size_t(side)]; }
    // A player of the side's picker, by slot.
    void pick(int side, int slot);
    // The picker's cancel button.
    void cancel(int side);
    // Closes a side's picker and puts its shot-clock button back.
    void closePicker(int side);

    Timer *lockoutTimer = nullptr;

signals:
    // A player was picked in foul mode: the foul is recorded before the picker closes.
    void foulPicked(int side, int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endLockout();
    void colourSmallPair(int pressed, int partner);

    GameContext &m_game;
    Figures &m_figures;
    std::array<Picker, 2> m_pickers{};
};
