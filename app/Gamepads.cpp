#include "app/Gamepads.h"

#include <algorithm>
#include <array>

#include "sdl/Library.h"

namespace vo::app {

// What one controller holds right now, so that a repeated press or a release
// never seen pressed changes nothing, and a controller pulled out lets go.
struct Gamepads::Pad {
    SDL_GameController* controller = nullptr;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> held{};
    double stick = 0;
};

Gamepads::Gamepads(DevicePointer& pointer, PressSink sink) : pointer_(pointer), sink_(std::move(sink)) {
    sdl_ = sdl::load(trouble_);
    if (sdl_ == nullptr) return;
    // The window handles the signals, not SDL.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) trouble_ = sdl_->SDL_GetError();
    // The controllers already plugged in come as SDL_CONTROLLERDEVICEADDED
    // events at the first poll.
}

Gamepads::~Gamepads() {
    if (!started_) return;
    for (auto& [id, pad] : pads_) sdl_->SDL_GameControllerClose(pad.controller);
    // Only our own subsystem: the sound player's audio goes on.
    sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::poll() {
    if (!started_) return;
    sdl_->SDL_GameControllerUpdate();
    sdl_->SDL_PumpEvents();
    // Only the controllers' events: the joystick events beneath them are
    // dropped, and whatever else SDL queues is left to its owner.
    sdl_->SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    std::array<SDL_Event, 32> events{};
    for (;;) {
        const int n = sdl_->SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                           SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED);
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[static_cast<std::size_t>(i)];
            switch (e.type) {
                case SDL_CONTROLLERDEVICEADDED:
                    added(e.cdevice.which);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    removed(e.cdevice.which);
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                    break;
                case SDL_CONTROLLERAXISMOTION:
                    axis(e.caxis.which, e.caxis.axis, e.caxis.value);
                    break;
                default:
                    break;
            }
        }
        if (n < static_cast<int>(events.size())) break;
    }
}

void Gamepads::added(int deviceIndex) {
    SDL_GameController* controller = sdl_->SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int id = sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(controller));
    if (pads_.count(id) != 0) {  // told twice (at the start, and as it came)
        sdl_->SDL_GameControllerClose(controller);
        return;
    }
    pads_[id].controller = controller;
}

void Gamepads::removed(int instanceId) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    dpad(pad, DevicePointer::Direction::Left, false);
    dpad(pad, DevicePointer::Direction::Right, false);
    if (pad.stick != 0) pointer_.stickAt(0);
    sdl_->SDL_GameControllerClose(pad.controller);
    pads_.erase(it);
    sink_(Press::Lost);
}

void Gamepads::button(int instanceId, int button, bool down) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end() || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Pad& pad = it->second;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return dpad(pad, DevicePointer::Direction::Left, down);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return dpad(pad, DevicePointer::Direction::Right, down);
        default:
            break;
    }
    bool& held = pad.held[static_cast<std::size_t>(button)];
    const bool pressed = down && !held;
    held = down;
    if (!pressed) return;
    if (button == SDL_CONTROLLER_BUTTON_A) sink_(Press::Go);
    if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_START) sink_(Press::Pause);
}

void Gamepads::dpad(Pad& pad, DevicePointer::Direction d, bool down) {
    const int button =
        d == DevicePointer::Direction::Left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    bool& held = pad.held[static_cast<std::size_t>(button)];
    if (held == down) return;
    held = down;
    if (down) {
        pointer_.keyDown(d);
    } else {
        pointer_.keyUp(d);
    }
}

void Gamepads::axis(int instanceId, int axis, int value) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end() || axis != SDL_CONTROLLER_AXIS_LEFTX) return;
    // SDL's axis runs -32768..32767: both ends are a full push.
    const double position = std::clamp(value / 32767.0, -1.0, 1.0);
    it->second.stick = position;
    pointer_.stickAt(position);
}

}  // namespace vo::app
