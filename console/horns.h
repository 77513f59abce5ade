#pragma once

#include <QtGlobal>
#include <array>
#include "soundsignals.h"

class ConsoleWindow;

// The horn row: offence, defence and full-court horns, each cycling through three
// recordings, and the bell.
class Horns {
public:
    Horns(ConsoleWindow &console, Signals &sounds);

    // A horn button: 0 offence, 1 defence, 2 full court, 3 the bell.
    void hornPressed(int index);

private:
    ConsoleWindow &m_console;
    // Which recording of the offence, defence and full-court horns plays next (0 to 2).
    std::array<qint16, 3> m_takes{};
    Signals &m_signals;
};
