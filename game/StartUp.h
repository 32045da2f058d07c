#pragma once

#include <cstdint>

#include "game/Rules.h"

namespace vo::game {

// The start-up sequence: the counters, the random generator's seed, the
// paddle and the ball slots, the score file, the player's name and level 1.
// Everything that cannot fail comes first, so that a failing file never leaves
// the game without a paddle and balls; each file step reports its own error
// and the sequence goes on.
void startUp(Rules& r, std::uint32_t seed);

}  // namespace vo::game
