#pragma once

#include <QByteArray>

class QWindow;

namespace vo::app {

// Asks the Wayland compositor to activate `window` with `token`, an
// xdg-activation token another start of the game was given by the launcher
// (xdg-activation-v1, through Qt's own connection to the compositor). False
// where the platform is not Wayland, the compositor offers no xdg-activation
// or the window has no surface yet.
bool activateOnWayland(QWindow& window, const QByteArray& token);

}  // namespace vo::app
