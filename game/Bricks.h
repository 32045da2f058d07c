#pragma once

#include "game/Rules.h"

namespace vo::game {

// The bricks of the level are painted anew; each brick with a colour counts
// towards the bricks left.
void redrawBricks(Rules& r);

// The ball in `slot` removes the brick in `cell`: the points, the count, the
// last-six rule and the brick's bonus. Nothing happens for an empty cell or a
// brick more than 400 pixels across from the ball.
void hitBrick(Rules& r, int cell, int slot);

// Codes 1..64 are bricks with a colour; 65..255 are solid but never painted:
// the level's invisible bricks.
[[nodiscard]] constexpr bool paintedBrick(std::uint8_t code) noexcept { return code >= 1 && code <= 64; }

}  // namespace vo::game
