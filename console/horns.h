#pragma once

#include "matchstate.h"
#include "soundsignals.h"

class ConsoleWindow;

// The horn row: offence, defence and full-court horns, each cycling through three
// recordings, and the bell.
class Horns {
public:
    Horns(ConsoleWindow &console, ConsoleFields &fields, Signals &sounds);

    // A horn button: 0 offence, 1 defence, 2 full court, 3 the bell.
    void hornPressed(int index);

private:
    ConsoleWindow &m_console;
    ConsoleFields &m_fields;
    Signals &m_signals;
};
