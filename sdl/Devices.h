#pragma once

#include <functional>
#include <string>

namespace vo::sdl {

// Whether the machine has anything SDL could play sound on or read a game
// controller from, asked before SDL is loaded. Loading SDL only to find
// nothing costs the player some thirty libraries (the sound servers' clients
// among them) and about 4 MB that stay for the whole run; so the sound and
// the gamepads look first, in the places where a sound card, a sound server
// or a controller shows itself, and load SDL when one is there, or when the
// answer cannot be told from outside (then SDL is asked, as always).
struct DevicePlaces {
    std::string input = "/dev/input";         // event devices and joysticks
    std::string udevData = "/run/udev/data";  // udev's notes on each device
    std::string sys = "/sys";                 // each event device's number
    std::string sound = "/dev/snd";           // ALSA's sound cards
    std::string run = "/run";                 // /run/user/UID, /run/pulse
    std::string etc = "/etc";                 // /etc/asound.conf
    std::string shm = "/dev/shm";             // JACK's servers
    std::string tmp = "/tmp";                 // sndio's server
    unsigned uid = 0;
    // The environment: SDL_AUDIODRIVER, PULSE_SERVER, XDG_RUNTIME_DIR, HOME...
    std::function<const char*(const char*)> env;

    // This machine's places, this process's environment and user.
    static DevicePlaces ofThisMachine();
};

// Where SDL's sound may play: a short name of the first one found ("a sound
// card", "PulseAudio", "PipeWire", "the player's SDL_AUDIODRIVER"...), or an
// empty string when there is no sound card and no sound server, and nothing
// (a driver chosen by the player, an ALSA configuration of their own) that
// could lead elsewhere.
[[nodiscard]] std::string soundOutlet(const DevicePlaces& places);

// Whether a game controller may be plugged in: a joystick device, or an event
// device that udev or its own abilities call a joystick or a gamepad; also
// true for an event device that can be neither opened nor looked up, since
// that one only SDL can tell.
[[nodiscard]] bool controllerMayBePlugged(const DevicePlaces& places);

}  // namespace vo::sdl
