#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstddef>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include "app/WindowSystemOptions.h"

namespace vo::app {
namespace {

QString text(const char* english) { return QCoreApplication::translate("vo::app::DisplayCheck", english); }

// The platforms asked for, in Qt's order ("wayland;xcb"), without their
// parameters ("vnc:size=800x600").
QStringList platformNames(const QString& platform) {
    QStringList names;
    for (const QString& entry : platform.split(';', Qt::SkipEmptyParts)) names << entry.section(':', 0, 0).trimmed();
    return names;
}

bool isWayland(const QString& name) { return name.startsWith(QLatin1String("wayland")); }

// Whether something listens on the local socket `path`, or on the abstract
// socket of that name (Linux's: no file, the name starting with a 0 byte).
bool socketAnswers(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (static_cast<std::size_t>(path.size()) + offset >= sizeof address.sun_path) return false;
    std::copy(path.begin(), path.end(), address.sun_path + offset);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               static_cast<std::size_t>(path.size()) + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return answered;
}

// Connects to the Wayland compositor's socket as wayland-client would: a
// name is a socket in XDG_RUNTIME_DIR, or a full path. Done by hand, because
// wayland-client writes its own lines on standard error when it fails.
bool waylandSocketAnswers(const QString& name) {
    QByteArray path = name.toLocal8Bit();
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return false;
        path = runtime + "/" + path;
    }
    return socketAnswers(path, false);
}

// Connects to a local X server's socket, as xcb does for ":N" and
// "unix:N": the abstract socket first, then the file. Only whether a server
// listens there; what else could stop Qt (the server's access control) is
// asked of Xlib when this cannot tell.
bool localX11SocketAnswers(const QString& name) {
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    const QString host = name.left(colon);
    if (colon < 0 || (!host.isEmpty() && host != QLatin1String("unix"))) return false;
    const QString number = name.mid(colon + 1).section('.', 0, 0);
    bool isNumber = false;
    (void)number.toUInt(&isNumber);
    if (!isNumber) return false;
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
    return socketAnswers(path, true) || socketAnswers(path, false);
}

}  // namespace

std::optional<QString> whyNoDisplay(const DisplayWanted& wanted, const DisplayProbes& probes) {
    bool x11Asked = true;
    bool waylandAsked = true;
    if (!wanted.platform.isEmpty()) {
        const QStringList names = platformNames(wanted.platform);
        x11Asked = names.contains(QLatin1String("xcb"));
        waylandAsked = std::any_of(names.begin(), names.end(), isWayland);
        // Any other platform draws without a display of these two; Qt itself
        // says what is wrong with it.
        for (const QString& name : names) {
            if (name != QLatin1String("xcb") && !isWayland(name)) return std::nullopt;
        }
    }
    const bool x11Named = x11Asked && !wanted.x11Display.isEmpty();
    const bool waylandNamed = waylandAsked && !wanted.waylandDisplay.isEmpty();
    if (x11Named && probes.x11Opens(wanted.x11Display)) return std::nullopt;
    if (waylandNamed && probes.waylandOpens(wanted.waylandDisplay)) return std::nullopt;
    if (!x11Named && !waylandNamed) {
        if (!waylandAsked) {
            //: Said on standard error when the X11 platform was asked for and DISPLAY is not set.
            return text(
                QT_TRANSLATE_NOOP("vo::app::DisplayCheck", "No display to show the game on: DISPLAY is not set."));
        }
        if (!x11Asked) {
            //: Said on standard error when the Wayland platform was asked for and WAYLAND_DISPLAY is not set.
            return text(QT_TRANSLATE_NOOP("vo::app::DisplayCheck",
                                          "No display to show the game on: WAYLAND_DISPLAY is not set."));
        }
        //: Said on standard error when there is no display to open at all.
        return text(QT_TRANSLATE_NOOP("vo::app::DisplayCheck",
                                      "No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set."));
    }
    QStringList tried;
    //: %1 is the X display's name, as DISPLAY gives it (":0").
    if (x11Named) tried << text(QT_TRANSLATE_NOOP("vo::app::DisplayCheck", "the X display %1")).arg(wanted.x11Display);
    //: %1 is the Wayland display's name, as WAYLAND_DISPLAY gives it ("wayland-0").
    if (waylandNamed) {
        tried << text(QT_TRANSLATE_NOOP("vo::app::DisplayCheck", "the Wayland display %1")).arg(wanted.waylandDisplay);
    }
    //: %1 names the displays tried, joined by " / ".
    return text(QT_TRANSLATE_NOOP("vo::app::DisplayCheck", "No display to show the game on: %1 cannot be opened."))
        .arg(tried.join(" / "));
}

DisplayWanted displayWantedNow(const QStringList& raw) {
    DisplayWanted wanted;
    wanted.platform = windowSystemOption(raw, "platform");
    if (wanted.platform.isEmpty()) wanted.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    wanted.x11Display = windowSystemOption(raw, "display");
    if (wanted.x11Display.isEmpty()) wanted.x11Display = qEnvironmentVariable("DISPLAY");
    wanted.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return wanted;
}

namespace {

bool x11ConnectionOpens(const QString& name) {
    Display* display = XOpenDisplay(name.toLocal8Bit().constData());
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace

DisplayProbes realDisplayProbes() {
    DisplayProbes probes;
    probes.x11Opens = x11ConnectionOpens;
    probes.waylandOpens = waylandSocketAnswers;
    return probes;
}

DisplayProbes quickDisplayProbes() {
    DisplayProbes probes;
    // A local server's socket answers in a fraction of a millisecond; a whole
    // X connection (what Qt is about to open anyway) takes several, and more
    // on a busy machine.
    probes.x11Opens = [](const QString& name) { return localX11SocketAnswers(name) || x11ConnectionOpens(name); };
    probes.waylandOpens = waylandSocketAnswers;
    return probes;
}

}  // namespace vo::app
