#include "app/WindowLook.h"

#include <QCoreApplication>

#ifndef VELMORA_HOMEPAGE
#error "VELMORA_HOMEPAGE must be defined by the build"
#endif

namespace vo::app {

QString webSite() { return QStringLiteral(VELMORA_HOMEPAGE); }

QString windowCaption() {
    //: In the window's caption, after the game's name and version; %1 is the number of levels (100).
    const QString levels = QCoreApplication::translate("vo::app::WindowLook", "(%1 levels)").arg(100);
    return " Velmora Ostrany 1.02 " + levels + " - " + webSite();
}

QString applicationTitle() { return QStringLiteral("Velmora Ostrany"); }

QFont gameFont(int pixelSize) {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    // Whole-pixel advances, as the captions were laid out for: the mouse help
    // then fits its boxes.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QColor toQColor(display::TColor32 c) {
    return QColor(display::redOf(c), display::greenOf(c), display::blueOf(c), display::alphaOf(c));
}

}  // namespace vo::app
