#pragma once

#include "match.h"

#include <array>

// Which side each of the console's numbered score and correction buttons stands for and what
// it changes: written here once, for every part that acts on a press.
namespace controlmeaning {

// The point buttons (`ConsoleWindow::pointButtons`): side A's +1, +2, +3 (0 to 2), side B's (3 to
// 5), then the one-point corrections of the totals: 6 side B −1, 7 side A −1, 8 side A +1,
// 9 side B +1. A +1/+2/+3 press waits for a pick; a correction does not.
struct PointButton {
    Side side;
    int points; // added to the total (a correction's −1 or +1)
    bool correction;
};
inline constexpr int kPointButtons = 10;
inline constexpr std::array<PointButton, kPointButtons> kPointButtonMeaning{{
    {Side::A, 1, false},
    {Side::A, 2, false},
    {Side::A, 3, false},
    {Side::B, 1, false},
    {Side::B, 2, false},
    {Side::B, 3, false},
    {Side::B, -1, true},
    {Side::A, -1, true},
    {Side::A, 1, true},
    {Side::B, 1, true},
}};
constexpr PointButton pointButton(int index) { return kPointButtonMeaning[std::size_t(index)]; }
// The other correction button of the same side (7 and 8, 6 and 9).
constexpr int correctionPartner(int index) {
    for (int i = 6; i < kPointButtons; ++i)
        if (i != index && pointButton(i).side == pointButton(index).side) return i;
    return index;
}

// The corrections of team fouls and timeouts (`ConsoleWindow::correctionButtons`): 0 side A's team fouls
// +1, 1 side A's −1, 2 side B's −1, 3 side B's +1, 4 side A's timeouts −1, 5 side B's.
struct CorrectionButton {
    Side side;
    bool timeout; // a timeout taken back, else a team foul
    int delta;
};
inline constexpr int kCorrectionButtons = 6;
inline constexpr std::array<CorrectionButton, kCorrectionButtons> kCorrectionButtonMeaning{{
    {Side::A, false, 1},
    {Side::A, false, -1},
    {Side::B, false, -1},
    {Side::B, false, 1},
    {Side::A, true, -1},
    {Side::B, true, -1},
}};
constexpr CorrectionButton correctionButton(int index) {
    return kCorrectionButtonMeaning[std::size_t(index)];
}

// The shot clock's buttons (`ConsoleWindow::shotClockButtons`), in their order: reset to 14,
// reset to 24, start, one second more, one second less, pause.
enum class ShotButton { Reset14, Reset24, Start, PlusOne, MinusOne, Pause };
inline constexpr int kShotButtons = 6;
constexpr ShotButton shotButton(int index) { return ShotButton(index); }

} // namespace controlmeaning
