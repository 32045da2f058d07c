#pragma once

#include <string>
#include <vector>

#include "display/Picture.h"

#include "levels/LevelData.h"

namespace vo::levels {

// Draws a level as it begins, for reviews: its background tile (PixBack/back0NNN.jpg
// of `gameDir` when present, else the default tile), the floor line when the
// level starts with one, its bricks painted as the game paints them, the paddle
// at its start width and the first ball waiting. Writes a 630 x 528 RGB PNG.
void showLevel(const LevelData& level, const std::string& gameDir, const std::string& pngPath);

// The picture that showLevel writes: 630 x 528.
[[nodiscard]] display::Picture drawLevel(const LevelData& level, const std::string& gameDir);

// All levels on one page, ten to a row, each at a third of its size in playfield
// order (level 1 top left), for reviewing a whole set at once. Writes an RGB PNG.
void showSheet(const std::vector<LevelData>& levels, const std::string& gameDir, const std::string& pngPath);

}  // namespace vo::levels
