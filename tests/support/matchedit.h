#pragma once

#include "gamecontext.h"

// A test's own change of the match, made as a loaded match is taken: the match is copied,
// changed by `edit`, and given back to the model, which tells the windows.
template <typename Edit> void editMatch(GameContext &game, Edit edit) {
    Match match = game.model.match();
    edit(match);
    game.model.restore(match);
}
