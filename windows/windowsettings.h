#pragma once

#include "displaysettings.h"

class ConsoleWindow;
class ScoreboardWindow;

// What the two windows hold of the display settings: the board's place, size and scale, the
// console's five check boxes and the console's place and screen. The overtime's length is the
// match's, not the windows', and is left as it is.
displaysettings::Values windowSettings(const ConsoleWindow &console, const ScoreboardWindow &board);
