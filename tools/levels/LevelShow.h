#pragma once

#include <string>

#include "levels/LevelData.h"

namespace vo::levels {

// Draws a level as it begins, for reviews: its background tile (PixBack/back0NNN.jpg
// of `gameDir` when present, else the default tile), the floor line when the
// level starts with one, its bricks painted as the game paints them, the paddle
// at its start width and the first ball waiting. Writes a 630 x 528 RGB PNG.
void showLevel(const LevelData& level, const std::string& gameDir, const std::string& pngPath);

}  // namespace vo::levels
