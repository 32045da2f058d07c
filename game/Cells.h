#pragma once

#include <cstdint>

namespace vo::game {

// The cell number (1..kCellCount) of a playfield point, or 0 beyond the right
// wall or below the brick grid. Rows and columns are the point's coordinates
// divided by kCellSize and truncated towards zero, so a point a little above or
// left of the grid still counts as row or column 0.
[[nodiscard]] std::int32_t cellAt(float x, float y) noexcept;

// The playfield x of the middle of a cell (1..kCellCount).
[[nodiscard]] float cellMiddleX(int cell) noexcept;

}  // namespace vo::game
