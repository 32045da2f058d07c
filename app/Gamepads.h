#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/DevicePointer.h"

namespace vo::sdl {
struct Library;
}

namespace vo::app {

// The gamepads, through SDL's game-controller subsystem alone (the sound
// player starts SDL's audio on its own; each quits only what it started).
// They play as the keys do: the left stick and the D-pad move the device
// pointer, A clicks the left button and B or Start the right one. Controllers
// may come and go while the game runs; one pulled out lets go of everything
// it held and says so, so that a game in play can pause.
class Gamepads {
public:
    enum class Press {
        Go,     // A: start, go on (a left click)
        Pause,  // B or Start (a right click)
        Lost,   // a controller was pulled out
    };
    using PressSink = std::function<void(Press)>;

    Gamepads(DevicePointer& pointer, PressSink sink);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Whether SDL's game controllers started; else why not (SDL itself
    // could not be loaded, or its controllers would not start).
    [[nodiscard]] bool started() const noexcept { return started_; }
    [[nodiscard]] const std::string& trouble() const noexcept { return trouble_; }
    [[nodiscard]] int connected() const noexcept { return static_cast<int>(pads_.size()); }

    // Reads what the controllers did since the last poll and passes it on.
    void poll();

private:
    struct Pad;
    void added(int deviceIndex);
    void removed(int instanceId);
    void button(int instanceId, int button, bool down);
    void axis(int instanceId, int axis, int value);
    void dpad(Pad& pad, DevicePointer::Direction d, bool down);

    DevicePointer& pointer_;
    PressSink sink_;
    const sdl::Library* sdl_ = nullptr;  // nullptr: SDL could not be loaded
    bool started_ = false;
    std::string trouble_;
    std::map<int, Pad> pads_;  // by SDL's instance id
};

}  // namespace vo::app
