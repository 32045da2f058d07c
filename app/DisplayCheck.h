#pragma once

// Whether the window system Qt would open is there, asked before Qt is: Qt
// ends the program with an abort when it finds no display, and the player is
// owed one plain line and exit status 1 instead.
#include <QString>
#include <functional>
#include <optional>

namespace vo::app {

// What the start asks of the window system: the platform (-platform, else
// QT_QPA_PLATFORM), the X display (-display, else DISPLAY), the Wayland
// display (WAYLAND_DISPLAY). Empty where nothing is asked.
struct DisplayWanted {
    QString platform;
    QString x11Display;
    QString waylandDisplay;
};

// Whether a display of that name can be opened now.
struct DisplayProbes {
    std::function<bool(const QString&)> x11Opens;
    std::function<bool(const QString&)> waylandOpens;
};

// Nothing when the window can open, or a platform that needs no display
// (offscreen, a frame buffer, VNC...) was asked for; else the line that says
// why no window can open.
[[nodiscard]] std::optional<QString> whyNoDisplay(const DisplayWanted& wanted, const DisplayProbes& probes);

// What this start asks, from its raw command line and its environment.
[[nodiscard]] DisplayWanted displayWantedNow(const QStringList& raw);
// An X connection opened and closed at once; a connection to the Wayland
// compositor's socket.
[[nodiscard]] DisplayProbes realDisplayProbes();
// The same, but for a local X server only a connection to its socket: whether
// a server is there, not whether it lets the player in (realDisplayProbes()
// says that, when Qt was turned away).
[[nodiscard]] DisplayProbes quickDisplayProbes();

}  // namespace vo::app
