// What velmora decides before it opens the window system: Qt's own options
// taken out of the command line as QApplication takes them, and whether there
// is a display to open at all.
#include <gtest/gtest.h>

#include <QStringList>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/WindowSystemOptions.h"

namespace vo::app {
namespace {

struct OptionsCase {
    const char* name;
    QStringList raw;   // after the program's name
    QStringList kept;  // after the program's name
};

TEST(WindowSystemOptionsTest, TakesOutWhatQtTakes) {
    const OptionsCase cases[] = {
        {"none", {"--zoom", "2"}, {"--zoom", "2"}},
        {"platform with its value", {"-platform", "offscreen", "--bogus"}, {"--bogus"}},
        {"two dashes", {"--platform", "offscreen", "stray"}, {"stray"}},
        {"display and style", {"-display", ":3", "-style", "fusion", "--mute"}, {"--mute"}},
        {"alone and joined", {"-reverse", "-style=fusion", "-qmljsdebugger=port:1", "--fullscreen"}, {"--fullscreen"}},
        // A value option at the end has no value to take: Qt leaves it too.
        {"value missing", {"--mute", "-platform"}, {"--mute", "-platform"}},
        {"the game's own options stay", {"--replay", "-platform"}, {"--replay", "-platform"}},
        {"a word that only looks like one", {"platform", "offscreen"}, {"platform", "offscreen"}},
    };
    for (const OptionsCase& c : cases) {
        EXPECT_EQ(withoutWindowSystemOptions(QStringList{"velmora"} + c.raw), QStringList{"velmora"} + c.kept)
            << c.name;
    }
}

// The game's own reading of what is left: a bad option answers with exit 2
// whether or not Qt's options came with it.
TEST(WindowSystemOptionsTest, GameOptionsReadTheSameWithQtsAround) {
    using Action = WindowCommandLine::Action;
    const QStringList withQt{"velmora", "-platform", "offscreen", "--zoom", "3", "-display", ":9"};
    const WindowCommandLine cmd = readWindowCommandLine(withoutWindowSystemOptions(withQt));
    EXPECT_EQ(cmd.action, Action::Play);
    EXPECT_EQ(cmd.zoom, 3);
    const QStringList bad{"velmora", "-platform", "offscreen", "--bogus"};
    EXPECT_EQ(readWindowCommandLine(withoutWindowSystemOptions(bad)).action, Action::Unusable);
}

TEST(WindowSystemOptionsTest, ReadsTheLastValueOfAnOption) {
    EXPECT_EQ(windowSystemOption({"velmora", "-platform", "xcb", "--platform", "wayland"}, "platform"), "wayland");
    EXPECT_EQ(windowSystemOption({"velmora", "-display", ":4"}, "display"), ":4");
    EXPECT_EQ(windowSystemOption({"velmora", "--mute"}, "platform"), "");
    EXPECT_EQ(windowSystemOption({"velmora", "-platform"}, "platform"), "");
}

struct DisplayCase {
    const char* name;
    DisplayWanted wanted;
    const char* why;  // "" when the window can open
};

// Probes that open exactly the displays named ":0" (X) and "wayland-0".
DisplayProbes probesFor(std::set<QString> open) {
    auto opens = [open](const QString& name) { return open.count(name) > 0; };
    return {opens, opens};
}

TEST(DisplayCheckTest, SaysWhyNoWindowCanOpen) {
    const DisplayCase cases[] = {
        {"nothing set", {"", "", ""}, "No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set."},
        {"X there", {"", ":0", ""}, ""},
        {"Wayland there", {"", "", "wayland-0"}, ""},
        {"X gone, Wayland there", {"", ":7", "wayland-0"}, ""},
        {"X gone", {"", ":7", ""}, "No display to show the game on: the X display :7 cannot be opened."},
        {"both gone",
         {"", ":7", "wayland-7"},
         "No display to show the game on: the X display :7 / the Wayland display wayland-7 cannot be opened."},
        {"offscreen needs none", {"offscreen", "", ""}, ""},
        {"a frame buffer with parameters needs none", {"vnc:size=800x600", "", ""}, ""},
        {"xcb asked, only Wayland there",
         {"xcb", "", "wayland-0"},
         "No display to show the game on: DISPLAY is not set."},
        {"wayland asked, only X there",
         {"wayland", ":0", ""},
         "No display to show the game on: WAYLAND_DISPLAY is not set."},
        {"wayland asked, gone",
         {"wayland-egl", ":0", "wayland-7"},
         "No display to show the game on: the Wayland display wayland-7 cannot be opened."},
        {"a list of platforms, the second there", {"wayland;xcb", ":0", "wayland-7"}, ""},
        {"a list with one that needs none", {"xcb;offscreen", "", ""}, ""},
    };
    const DisplayProbes probes = probesFor({":0", "wayland-0"});
    for (const DisplayCase& c : cases) {
        const std::optional<QString> why = whyNoDisplay(c.wanted, probes);
        EXPECT_EQ(why.value_or(QString()), QString::fromUtf8(c.why)) << c.name;
    }
}

// A stand-in X server: something listening on display n's abstract socket,
// as Xorg and Xvfb listen on Linux.
class ListeningX11Socket {
public:
    explicit ListeningX11Socket(int display) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, path.data(), path.size());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        bound_ =
            fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(fd_, 4) == 0;
    }
    ~ListeningX11Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    ListeningX11Socket(const ListeningX11Socket&) = delete;
    ListeningX11Socket& operator=(const ListeningX11Socket&) = delete;
    [[nodiscard]] bool bound() const { return bound_; }

private:
    int fd_ = -1;
    bool bound_ = false;
};

// The quick probe finds a local server by its socket, in every way DISPLAY
// names one, and asks Xlib only where no socket answers (and Xlib finds
// nothing there either).
TEST(DisplayCheckTest, QuickProbeFindsALocalServerByItsSocket) {
    constexpr int kDisplay = 917;
    const ListeningX11Socket server(kDisplay);
    ASSERT_TRUE(server.bound()) << "display :917 is taken on this machine";
    const DisplayProbes quick = quickDisplayProbes();
    struct Case {
        const char* name;
        bool there;
    };
    for (const Case& c :
         {Case{":917", true}, Case{":917.0", true}, Case{"unix:917", true}, Case{":918", false}, Case{":x", false}}) {
        EXPECT_EQ(quick.x11Opens(QString::fromLatin1(c.name)), c.there) << c.name;
    }
}

}  // namespace
}  // namespace vo::app
