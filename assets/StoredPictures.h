#pragma once

#include <array>

#include "display/Picture.h"

namespace vo::assets {

inline constexpr int kStoredPictureCount = 11;

// The eleven playfield pictures (the list Bitmap32List1), drawn by our own
// code on first use: 0 empty 630 x 480 brick area, 1..6 the balls, 7..9 the
// paddle bars, 10 the EXTRA LIFE banner. Picture k of the list; throws
// std::out_of_range("List index out of bounds (k)").
[[nodiscard]] const display::Picture& storedPicture(int k);

// A new empty brick area, the picture 0 of the list: every pixel 0, drawn
// blended. The game paints the bricks into a copy of its own, so it takes a
// new one rather than keeping the list's 1.2 MB of nothing beside it.
[[nodiscard]] display::Picture emptyBrickArea();

// The default background tile (hiddenTile's picture), 128 x 128, opaque.
[[nodiscard]] const display::Picture& defaultTile();

// The web-site button's logo, 53 x 59; its bottom-left colour RGB (24, 106, 10)
// is transparent when the button draws it.
[[nodiscard]] const display::Picture& logoPicture();
inline constexpr display::TColor32 kLogoTransparent = display::color32(24, 106, 10);

// The 32 x 32 window icon.
[[nodiscard]] const display::Picture& windowIcon();

// The level editor's 32 x 32 icon.
[[nodiscard]] const display::Picture& editorIcon();

}  // namespace vo::assets
