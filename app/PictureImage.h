#pragma once

#include <QImage>

#include "display/Picture.h"

namespace vo::app {

// A deep copy of a picture as a QImage (ARGB32, the picture's own layout); an
// empty picture gives a null image.
[[nodiscard]] QImage toQImage(const display::Picture& picture);

// Copies a picture into `image`, reusing its pixels when the size is the same
// (the editor's grid redraws the playfield on every edit).
void copyPicture(const display::Picture& picture, QImage& image);

}  // namespace vo::app
