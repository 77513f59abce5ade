#pragma once

#include "matchstate.h"
#include "soundsignals.h"

class ConsoleWindow;

// The horn row: offence, defence and full-court horns, each cycling through three
// recordings, and the bell.
class Horns {
public:
    Horns(ConsoleWindow &console, ConsoleFields &fields, Signals &sounds);

    // The Click of offsound(index), index 0 to 3.
    void offsoundClick(int index);

private:
    ConsoleWindow &m_console;
    ConsoleFields &m_fields;
    Signals &m_signals;
};
