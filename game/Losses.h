#pragma once

#include "display/Rect.h"
#include "game/Rules.h"

namespace vo::game {

// The ball in `slot` fell past the bottom edge. The last ball in play costs a
// life and waits for a click with a replacement above the paddle; with no life
// left the game is over and its score is entered. `copy` is the ball's working
// copy within its turn; a replacement ball moves on from where it waits.
void lossProcedure(Rules& r, int slot, display::FloatRect& copy);

}  // namespace vo::game
