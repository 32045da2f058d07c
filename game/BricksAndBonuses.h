#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace vo::game {

// The cell number (1..kCellCount) of a playfield point, or 0 beyond the right
// wall or below the brick grid. Rows and columns are the point's coordinates
// divided by kCellSize and truncated towards zero, so a point a little above or
// left of the grid still counts as row or column 0.
[[nodiscard]] std::int32_t BerekenVakje(float x, float y) noexcept;

// The bricks of the level are painted anew; each brick with a colour counts
// towards the bricks left.
void HertekenBricks(GameState& s);

// The ball in `slot` removes the brick in `cell`: the points, the count, the
// last-six rule and the brick's bonus. Nothing happens for an empty cell or a
// brick more than 400 pixels across from the ball.
void DelBrick(GameState& s, int cell, int slot);

}  // namespace vo::game
