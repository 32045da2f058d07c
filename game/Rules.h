#pragma once

#include "game/Controls.h"
#include "game/GameFiles.h"
#include "game/GameState.h"
#include "game/Happenings.h"

namespace vo::game {

// What every room of rules works with: the model, the window's controls, the
// game folder's files, the pictures read from them, and what the rules say
// happened (paint requests and cues) beside the model.
struct Rules {
    GameState& s;
    Controls& controls;
    GameFiles& files;
    Scenery& scenery;
    Happenings& happened;
};

}  // namespace vo::game
