#pragma once

// The drawings behind the stored pictures, each in its own file.

#include "display/Picture.h"

namespace vo::assets {

// Picture 1..6: a shaded ball of the kind, 12 x 12, disc mask, Blend.
[[nodiscard]] display::Picture drawBall(int kind);
// Picture 7..9: the paddle bar (grey, yellow, cyan), 48 x 20, opaque, Opaque.
[[nodiscard]] display::Picture drawPaddle(int picture);
// Picture 10: the EXTRA LIFE banner, 199 x 13, Blend.
[[nodiscard]] display::Picture drawBanner();
[[nodiscard]] display::Picture drawDefaultTile();
[[nodiscard]] display::Picture drawLogo();
[[nodiscard]] display::Picture drawWindowIcon();
[[nodiscard]] display::Picture drawEditorIcon();

}  // namespace vo::assets
