#pragma once

#include <QtGlobal>
#include <array>
#include <functional>
#include "soundsignals.h"

// The horn row: offence, defence and full-court horns, each cycling through three
// recordings, and the bell.
class Horns {
public:
    // `showPlayed` marks the horn just played on the console (0 to 2).
    Horns(Signals &sounds, std::function<void(int index)> showPlayed, std::function<void()> focusStartButton);

    // A horn button: 0 offence, 1 defence, 2 full court, 3 the bell.
    void hornPressed(int index);

private:
    // Which recording of the offence, defence and full-court horns plays next (0 to 2).
    std::array<qint16, 3> m_takes{};
    Signals &m_signals;
    std::function<void(int)> m_showPlayed;
    std::function<void()> m_focusStartButton;
};
