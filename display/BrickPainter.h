#pragma once

#include <array>
#include <cstdint>

#include "common/Geometry.h"
#include "display/Color.h"
#include "display/Picture.h"
#include "display/Rect.h"

namespace vo::display {

struct BrickShades {
    TColor32 face;
    TColor32 light;
    TColor32 dark;
};

// Red, green and blue levels (0..3) of colour code 1..64.
struct BrickLevels {
    int red;
    int green;
    int blue;
};
[[nodiscard]] BrickLevels brickLevels(int code) noexcept;
[[nodiscard]] BrickShades brickShades(int code) noexcept;

// Paints every cell of the brick picture (kBrickAreaWidth x kBrickAreaHeight) from the brick map (byte i is
// cell i + 1): codes 1..64 as bevelled bricks, anything else transparent.
// Returns the number of bricks painted (codes 1..64).
int paintBricks(Picture& brickPicture, const std::array<std::uint8_t, kCellCount>& brickMap);

// Writes colour 0 to the kCellSize x kCellSize pixels of the cell (cellNumber
// 1..kCellCount); returns the
// picture rectangle written.
IntRect eraseBrickCell(Picture& brickPicture, int cellNumber) noexcept;

}  // namespace vo::display
