#pragma once

#include "game/Rules.h"

namespace vo::game {

// One game tick: time and the points per brick, the paddle, the floor, every
// ball in play, the end of a level, the banner.
void tick(Rules& r);

}  // namespace vo::game
