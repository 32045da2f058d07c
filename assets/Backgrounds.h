#pragma once

#include "display/Picture.h"

namespace vo::assets {

// The game's own background tiles, PixBack/back0000.jpg to back0063.jpg: eight
// families of texture (marble, wood, cells, stone blocks, waves, stars, plasma,
// woven cloth), each in eight colourings, dark to middle tones so that the
// bricks stay easy to see. 128 x 128, repeating without a seam, opaque.
inline constexpr int kBackgroundCount = 64;
inline constexpr int kBackgroundSize = 128;
[[nodiscard]] display::Picture drawBackground(int n);

// The welcome picture, Welcome.jpg: 630 x 528, the game's title over a
// starry playfield with bricks, paddle and balls.
[[nodiscard]] display::Picture drawWelcomePicture();

}  // namespace vo::assets
