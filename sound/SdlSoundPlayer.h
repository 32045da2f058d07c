#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/CueMixer.h"
#include "sound/SoundPlayer.h"
#include "sound/Synth.h"

struct Mix_Chunk;

namespace vo::sound {

// The game's sounds through SDL2_mixer: SDL's audio alone (no window, no
// signal handlers of its own), 48 kHz stereo 16-bit in 512-frame buffers,
// one mixer channel per voice slot, panned as sound/CueMixer.h says.
//
// Without a device or a sound server it plays on silently and says so once
// on standard error. When the server goes away while it plays, it falls
// silent, and tries to reach it again at the next level. play() never opens
// a device, waits or sleeps. One player at a time in a program.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // The line said once when there is no sound: the reason follows it.
    static constexpr const char* kNoSound = "velmora: no sound: ";
    static constexpr const char* kPlayingOn = "; playing on silently";

    // The frames SDL mixes at a time: short, so that a sound starts within
    // about 11 ms of its cue.
    static constexpr int kBufferFrames = 512;

    explicit SdlSoundPlayer(SoundBank bank = SoundBank());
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

private:
    void open();
    void close();
    void stopSounding();
    [[nodiscard]] bool deviceLost() const;
    void fallSilent(const std::string& reason);
    [[nodiscard]] std::int64_t now() const;

    SoundBank bank_;
    CueMixer mixer_;
    // Each sound as the device takes it: stereo 16-bit at the voice gain.
    std::array<std::vector<std::int16_t>, game::kCueKinds> samples_;
    std::array<Mix_Chunk*, game::kCueKinds> chunks_{};
    std::uint32_t device_ = 0;
    std::string driver_;
    std::chrono::steady_clock::time_point openedAt_;
    int openAttempts_ = 0;
    bool audioStarted_ = false;
    bool open_ = false;
    bool working_ = false;
    bool paused_ = false;
    bool muted_ = false;
    bool said_ = false;
};

}  // namespace vo::sound
