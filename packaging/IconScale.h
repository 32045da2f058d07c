#pragma once

#include "display/Picture.h"

namespace vo::packaging {

// The icon sizes of the desktop's icon theme that the game ships.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The window icon at `size` x `size` pixels. Each new pixel is the average of
// the part of the icon it covers (colours weighted by their alpha), so whole
// multiples keep the pixels crisp as larger squares and other sizes blend only
// at the seams between icon pixels.
[[nodiscard]] display::Picture scaleIcon(const display::Picture& icon, int size);

}  // namespace vo::packaging
