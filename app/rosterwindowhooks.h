#pragma once

#include "rosteredits.h"
#include "rosterfiles.h"

class ConsoleWindow;

// The roster window's class behind what the roster editing and the roster files do with it.
RosterEdits::Window rosterEditsWindow(ConsoleWindow &console);
RosterFiles::Window rosterFilesWindow();
// Connects a window just opened to the parts: its save to the editing, its file buttons to
// the files.
void connectRosterWindow(QDialog &window, RosterEdits &edits, RosterFiles &files);
