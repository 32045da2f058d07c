#include "sdl/Devices.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace vo::sdl {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

// `rest` under `folder`, when the folder is known (a variable may be unset).
bool existsUnder(const std::string& folder, const std::string& rest) {
    return !folder.empty() && exists(folder + rest);
}

std::string envOf(const DevicePlaces& places, const char* name) {
    const char* value = places.env ? places.env(name) : nullptr;
    return value != nullptr ? value : "";
}

// Whether any entry of `dir` has a name that `wanted` takes.
template <typename Wanted>
bool anyEntry(const std::string& dir, Wanted wanted) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (wanted(it->path().filename().string())) return true;
    }
    return false;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// What udev noted of the event device: true or false when it says whether it
// is a joystick, nothing when it has no note of it.
std::optional<bool> udevSaysJoystick(const DevicePlaces& places, const std::string& device) {
    std::ifstream number(places.sys + "/class/input/" + device + "/dev");
    std::string majorMinor;
    if (!(number >> majorMinor)) return std::nullopt;
    std::ifstream note(places.udevData + "/c" + majorMinor);
    if (!note) return std::nullopt;
    for (std::string line; std::getline(note, line);) {
        if (line == "E:ID_INPUT_JOYSTICK=1") return true;
    }
    return false;
}

// What the event device says of its buttons: true or false when it could be
// asked, nothing when it could not be opened or asked.
std::optional<bool> buttonsSayJoystick(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::array<unsigned char, KEY_MAX / 8 + 1> keys{};
    const int got = ::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof keys), keys.data());
    ::close(fd);
    if (got < 0) return std::nullopt;
    const auto has = [&](int code) { return (keys[static_cast<std::size_t>(code / 8)] >> (code % 8) & 1) != 0; };
    // Joysticks' buttons from BTN_JOYSTICK, gamepads' (BTN_SOUTH...) after
    // them, up to the drawing tablets' BTN_DIGI.
    for (int code = BTN_JOYSTICK; code < BTN_DIGI; ++code) {
        if (has(code)) return true;
    }
    return false;
}

}  // namespace

DevicePlaces DevicePlaces::ofThisMachine() {
    DevicePlaces places;
    places.uid = ::getuid();
    places.env = [](const char* name) -> const char* { return std::getenv(name); };
    return places;
}

std::string soundOutlet(const DevicePlaces& places) {
    if (!envOf(places, "SDL_AUDIODRIVER").empty()) return "the player's SDL_AUDIODRIVER";
    if (!envOf(places, "PULSE_SERVER").empty() || !envOf(places, "PIPEWIRE_REMOTE").empty()) {
        return "the sound server named in the environment";
    }
    // The session's sound server, where its clients look for it.
    const std::string xdgRuntime = envOf(places, "XDG_RUNTIME_DIR");
    const std::string userRuntime = places.run + "/user/" + std::to_string(places.uid);
    for (const std::string& runtime : {xdgRuntime, userRuntime}) {
        if (existsUnder(runtime, "/pulse/native")) return "PulseAudio";
        if (existsUnder(runtime, "/pipewire-0")) return "PipeWire";
    }
    if (existsUnder(envOf(places, "PULSE_RUNTIME_PATH"), "/native")) return "PulseAudio";
    if (existsUnder(envOf(places, "PIPEWIRE_RUNTIME_DIR"), "/pipewire-0")) return "PipeWire";
    if (exists(places.run + "/pulse/native")) return "PulseAudio";  // a system-wide server
    // A sound card ALSA can play on.
    if (anyEntry(places.sound,
                 [](const std::string& name) { return startsWith(name, "pcmC") && name.back() == 'p'; })) {
        return "a sound card";
    }
    // Configurations of the player's own, which may lead anywhere.
    const std::string home = envOf(places, "HOME");
    const std::string configHome = envOf(places, "XDG_CONFIG_HOME");
    if (!envOf(places, "ALSA_CONFIG_PATH").empty() || exists(places.etc + "/asound.conf") ||
        existsUnder(home, "/.asoundrc") || existsUnder(home, "/.config/alsa/asoundrc") ||
        existsUnder(configHome, "/alsa/asoundrc")) {
        return "an ALSA configuration of the player's";
    }
    if (existsUnder(home, "/.config/pulse/client.conf") || existsUnder(configHome, "/pulse/client.conf")) {
        return "a PulseAudio configuration of the player's";
    }
    // The rarer servers SDL knows.
    if (!envOf(places, "JACK_DEFAULT_SERVER").empty() ||
        anyEntry(places.shm, [](const std::string& name) { return startsWith(name, "jack"); })) {
        return "JACK";
    }
    if (!envOf(places, "AUDIODEVICE").empty() || exists(places.tmp + "/sndio")) return "sndio";
    return "";
}

bool controllerMayBePlugged(const DevicePlaces& places) {
    std::error_code ec;
    for (fs::directory_iterator it(places.input, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (startsWith(name, "js")) return true;  // the joystick driver's own node
        if (!startsWith(name, "event")) continue;
        if (const auto said = udevSaysJoystick(places, name)) {
            if (*said) return true;
            continue;
        }
        const auto buttons = buttonsSayJoystick(it->path().string());
        if (!buttons || *buttons) return true;
    }
    return false;
}

}  // namespace vo::sdl
