#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "sound/CueMixer.h"
#include "sound/Synth.h"

namespace vo::sound {

// The voices that sound right now, mixed into stereo frames: each voice its
// sound from the first frame on, at the voice gain and its pan. A voice
// started in a busy slot ends what sounded there. The device's callback and
// the offline renderer both mix through it, so that what is rendered is
// what is heard.
class VoiceMixer {
public:
    explicit VoiceMixer(const SoundBank& bank) noexcept;

    // The voice starts `delay` frames into the next frames mixed.
    void start(const Voice& voice, int delay = 0) noexcept;
    // Every voice fades to silence over `frames` frames and then ends.
    void fadeOutAll(int frames) noexcept;
    void stopAll() noexcept;
    [[nodiscard]] bool silent() const noexcept;
    // Frames until every voice that sounds now has ended (0: silent).
    [[nodiscard]] std::int64_t framesLeft() const noexcept;

    // Adds the next frames of every voice into `stereo` (left and right
    // interleaved; its size / 2 frames) and moves the voices on by as many.
    // Returns how many of those frames, from the first, a voice sounded in.
    std::size_t mixInto(std::span<float> stereo) noexcept;

private:
    struct Playing {
        const StoredSound* sound = nullptr;  // nothing sounds in the slot
        std::size_t at = 0;
        float left = 0;
        float right = 0;
        int fadeLeft = 0;  // frames until a fading voice is silent; 0: not fading
        int fadeLength = 0;
        std::size_t delay = 0;  // frames until the voice starts
    };

    const SoundBank& bank_;
    float gain_;
    std::array<Playing, kVoiceCap> slots_{};
};

}  // namespace vo::sound
