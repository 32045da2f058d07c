/*
 * Turns playfield points into brick cell numbers, counted row by row from 1, and cell numbers back
 * into the x of their middle.
 */
#include "game/Cells.h"

#include "common/Geometry.h"

namespace vo::game {

std::int32_t cellAt(float x, float y) noexcept {
    if (y > static_cast<float>(kBrickAreaHeight)) return 0;
    if (x >= static_cast<float>(kPlayfieldWidth)) return 0;
    const auto column = static_cast<std::int32_t>(x / static_cast<float>(kCellSize));
    const auto row = static_cast<std::int32_t>(y / static_cast<float>(kCellSize));
    // The + 1 keeps 0 free to mean no cell.
    return column + row * kGridColumns + 1;
}

float cellMiddleX(int cell) noexcept {
    return static_cast<float>((cell - 1) % kGridColumns * kCellSize) + static_cast<float>(kCellSize) / 2;
}

}  // namespace vo::game
