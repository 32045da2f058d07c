#pragma once

#include <cstdint>
#include <span>

#include "game/Cue.h"
#include "sound/CueMixer.h"
#include "sound/Synth.h"
#include "sound/VoiceMixer.h"

namespace vo::sound {

// The loudest the game ever plays: just under -1 dBFS, so that nothing clips
// in a device or a converter after it.
inline constexpr float kOutputCeiling = 0.88f;
// Below this the mix passes unchanged; above it, it bends smoothly towards
// kOutputCeiling and never reaches it. Only a crowd of sounds that start
// together gets there.
inline constexpr float kLimiterKnee = 0.6f;

// One sample of the mix as it leaves the game: itself up to the knee, then
// bent softly under the ceiling (the same on both sides of zero).
[[nodiscard]] float limited(float x) noexcept;

// The volume steps of the settings, in per cent, and how each sounds: the
// gain goes with the square of the step, so that each step down is heard as
// about as much quieter as the one before.
inline constexpr int kLoudestVolume = 100;
[[nodiscard]] float volumeGain(int percent) noexcept;

// Every sound the game plays, in one place: which voices start for a tick's
// cues (sound/CueMixer.h), what they sound like mixed (sound/VoiceMixer.h),
// the clock they keep (frames mixed so far), and the mix's way out: limited
// under the ceiling, at the player's volume. The device's callback owns one
// and the offline renderer another, so that what is rendered is what is heard.
class Voices {
public:
    explicit Voices(const SoundBank& bank) noexcept : cues_(bank), mixer_(bank) {}

    // The voices for one tick's cues start `delay` frames into the next
    // frames mixed (0: at the first of them).
    void take(const game::CueList& cues, int delay = 0);
    // Every voice fades to silence over `frames` frames; every slot is free.
    void fadeOutAll(int frames) noexcept;
    // Every voice ends at once; every slot is free.
    void stopAll() noexcept {
        mixer_.stopAll();
        cues_.stopAll();
    }
    // The player's volume, 0..kLoudestVolume per cent.
    void setVolume(int percent) noexcept { volume_ = volumeGain(percent); }

    // Writes the next frames into `stereo` (left and right interleaved, its
    // size / 2 frames) and moves the clock on by as many.
    void mixInto(std::span<float> stereo) noexcept;

    // Nothing sounds.
    [[nodiscard]] bool silent() const noexcept { return mixer_.silent(); }
    // Frames mixed so far.
    [[nodiscard]] std::int64_t now() const noexcept { return now_; }
    // The frame after the last one in which a voice sounded.
    [[nodiscard]] std::int64_t heardUntil() const noexcept { return heardUntil_; }
    // Frames until every voice that sounds now has ended.
    [[nodiscard]] std::int64_t framesLeft() const noexcept { return mixer_.framesLeft(); }

private:
    CueMixer cues_;
    VoiceMixer mixer_;
    std::int64_t now_ = 0;
    std::int64_t heardUntil_ = 0;
    float volume_ = 1.0f;
};

}  // namespace vo::sound
