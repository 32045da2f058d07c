#pragma once

#include "game/Controls.h"
#include "game/GameFiles.h"
#include "game/GameState.h"

namespace vo::game {

// What every room of rules works with: the model, the window's controls and
// the game folder's files.
struct Rules {
    GameState& s;
    Controls& controls;
    GameFiles& files;
};

}  // namespace vo::game
