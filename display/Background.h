#pragma once

#include "display/Picture.h"

namespace vo::display {

// Lays the 128 x 128 tile over rows 0..479 of the 630 x 528 base picture and
// paints rows 480..527 opaque black. A tile smaller than 128 x 128 is repeated
// over the 128 x 128 block, so nothing outside it is read; an empty tile paints
// the brick area black.
void paintBackground(Picture& base, const Picture& tile);

// The floor line, rows 524..527 over all 630 columns: opaque red when on, opaque
// black when off.
void paintFloor(Picture& base, bool on);

}  // namespace vo::display
