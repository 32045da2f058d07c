#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "sdl/Devices.h"
#include "sound/CueMixer.h"
#include "sound/SoundPlayer.h"
#include "sound/Synth.h"
#include "sound/VoiceMixer.h"

namespace vo::sdl {
struct Library;
}

namespace vo::sound {

// The game's sounds through SDL's audio alone (no window, no signal handlers
// of its own): 48 kHz stereo 16-bit in 512-frame buffers, which the device's
// callback fills from the voices that sound (sound/VoiceMixer.h), panned as
// sound/CueMixer.h says.
//
// Without SDL, a device or a sound server it plays on silently and says so
// once on standard error. When the server goes away while it plays, it falls
// silent, and tries to reach it again at the next level. SDL itself is loaded
// only when the machine has something to play on (sdl/Devices.h): a machine
// with no sound card and no sound server is looked at again at each level,
// without loading anything. play() never opens
// a device, waits or sleeps. One player at a time in a program.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // The line said once when there is no sound: the reason follows it.
    static constexpr const char* kNoSound = "velmora: no sound: ";
    static constexpr const char* kPlayingOn = "; playing on silently";

    // The frames SDL mixes at a time: short, so that a sound starts within
    // about 11 ms of its cue.
    static constexpr int kBufferFrames = 512;

    explicit SdlSoundPlayer(SoundBank bank = SoundBank(),
                            sdl::DevicePlaces places = sdl::DevicePlaces::ofThisMachine());
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const game::CueList& cues) override;
    void setPaused(bool paused) override;
    void setMuted(bool muted) override;
    [[nodiscard]] bool muted() const override { return muted_; }
    void levelStarted() override;
    [[nodiscard]] bool working() const override { return working_; }

    // How many times the player has tried to open the device: at its start
    // and at most once per level start after.
    [[nodiscard]] int openAttempts() const noexcept { return openAttempts_; }

    // Sees every buffer the device is sent, on the device's thread (for
    // tests that listen to what is played).
    using Listener = std::function<void(std::span<const std::int16_t> stereo)>;
    void setListener(Listener listener);

private:
    static void fill(void* player, std::uint8_t* stream, int bytes);
    void fill(std::span<std::int16_t> stereo);
    void open();
    void close();
    void stopSounding();
    [[nodiscard]] bool deviceLost() const;
    void fallSilent(const std::string& reason);
    [[nodiscard]] std::int64_t now() const;

    // Loads SDL when there is something to play on and it is not loaded yet;
    // false when there is nothing, or SDL cannot be loaded (said once).
    bool reachSdl();

    sdl::DevicePlaces places_;
    const sdl::Library* sdl_ = nullptr;  // nullptr: not loaded (yet)
    bool sdlUnusable_ = false;           // SDL could not be loaded: never tried again
    SoundBank bank_;
    CueMixer mixer_;
    VoiceMixer voices_;         // the device's thread reads it with the device locked
    std::vector<float> mixed_;  // one buffer mixed, before it becomes 16-bit
    Listener listener_;
    std::uint32_t device_ = 0;
    std::string driver_;
    std::chrono::steady_clock::time_point openedAt_;
    int openAttempts_ = 0;
    bool audioStarted_ = false;
    bool working_ = false;
    bool paused_ = false;
    bool muted_ = false;
    bool said_ = false;
};

}  // namespace vo::sound
