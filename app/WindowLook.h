#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "app/PictureImage.h"
#include "display/Color.h"
#include "display/Picture.h"

namespace vo::app {

// The game's home page, as the build was configured (the desktop entry and the
// AppStream file name it too): ends the caption, opened by the web-site button.
[[nodiscard]] QString webSite();
// " Velmora Ostrany 1.02 (100 levels) - " and the web address.
[[nodiscard]] QString windowCaption();
// "Velmora Ostrany": the application's title, the caption of its message and
// error boxes (short enough for every window manager to show whole).
[[nodiscard]] QString applicationTitle();
// The game's typeface (Liberation Sans, metric twin of Arial) at a pixel height.
[[nodiscard]] QFont gameFont(int pixelSize);

[[nodiscard]] QColor toQColor(display::TColor32 c);

}  // namespace vo::app
