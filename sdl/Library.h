#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace vo::sdl {

// SDL2, loaded when the sound or the gamepads first need it rather than at the
// program's start. SDL brings some thirty libraries of its own (the sound
// servers' clients, X and Wayland helpers, libdrm...); loading them at start
// would put their cost in front of the first picture, and a player who never
// hears a sound or holds a gamepad would pay it. The functions the game calls
// are looked up once, here, by name: the code that uses them writes
// `sdl->SDL_InitSubSystem(...)`, the same names and types as SDL's own header.
//
// The one list of the functions the game calls.
#define VO_SDL_FUNCTIONS(X)          \
    X(SDL_SetHint)                   \
    X(SDL_ResetHint)                 \
    X(SDL_setenv)                    \
    X(SDL_GetError)                  \
    X(SDL_TLSCleanup)                \
    X(SDL_InitSubSystem)             \
    X(SDL_QuitSubSystem)             \
    X(SDL_OpenAudioDevice)           \
    X(SDL_CloseAudioDevice)          \
    X(SDL_PauseAudioDevice)          \
    X(SDL_LockAudioDevice)           \
    X(SDL_UnlockAudioDevice)         \
    X(SDL_GetAudioDeviceStatus)      \
    X(SDL_GetCurrentAudioDriver)     \
    X(SDL_GameControllerUpdate)      \
    X(SDL_GameControllerOpen)        \
    X(SDL_GameControllerClose)       \
    X(SDL_GameControllerGetJoystick) \
    X(SDL_JoystickInstanceID)        \
    X(SDL_PumpEvents)                \
    X(SDL_FlushEvents)               \
    X(SDL_PeepEvents)

struct Library {
#define VO_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    VO_SDL_FUNCTIONS(VO_SDL_MEMBER)
#undef VO_SDL_MEMBER
};

// The library's file name: the run-time package's, which every distribution
// installs under this name (the unversioned libSDL2.so comes only with the
// development files).
inline constexpr const char* kFileName = "libSDL2-2.0.so.0";

// The library in `fileName`, loaded now (and never unloaded); nullopt when it
// cannot be loaded or lacks one of the functions, with the reason in `why`.
std::optional<Library> loadFile(const char* fileName, std::string& why);

// SDL, loaded on the first call and kept to the program's end; every thread
// gets the same. nullptr when it cannot be loaded or lacks one of the
// functions (an SDL older than the game's), with the reason in `why`.
const Library* load(std::string& why);

}  // namespace vo::sdl
