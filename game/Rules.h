#pragma once

#include "game/GameFiles.h"
#include "game/GameState.h"
#include "game/Happenings.h"
#include "game/WindowLink.h"

namespace vo::game {

// What every room of rules works with: the model, what it asks of the window,
// the game folder's files, the pictures read from them, and what the rules say
// happened (paint requests and cues) beside the model.
struct Rules {
    GameState& s;
    WindowLink& window;
    GameFiles& files;
    Scenery& scenery;
    Happenings& happened;
};

}  // namespace vo::game
