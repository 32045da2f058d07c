/*
 * Keeps at most one sound per slot and adds all of them into a stereo buffer. Starting a voice
 * overwrites its slot, and each mix moves the slot on: first its delay runs down, then its samples
 * play until they or a fade run out. A slot is then reset, and a null sound pointer marks it as
 * free.
 */
#include "sound/VoiceMixer.h"

#include <algorithm>

namespace vo::sound {

VoiceMixer::VoiceMixer(const SoundBank& bank) noexcept : bank_(bank), gain_(voiceGain(bank)) {}

void VoiceMixer::start(const Voice& voice, int delay) noexcept {
    Playing& p = slots_[static_cast<std::size_t>(voice.slot)];
    p = Playing{&bank_.sound(voice.cue),
                0,
                gain_ * voice.pan.leftGain(),
                gain_ * voice.pan.rightGain(),
                0,
                0,
                static_cast<std::size_t>(std::max(0, delay))};
}

void VoiceMixer::fadeOutAll(int frames) noexcept {
    for (Playing& p : slots_) {
        // A fade under way keeps its pace; starting it again would jump back to full gain.
        if (p.sound == nullptr || p.fadeLeft > 0) continue;
        if (p.delay > 0) {  // not heard yet: it never will be
            p = Playing{};
            continue;
        }
        // At least 1, because a fadeLeft of 0 would mean that the voice is not fading.
        p.fadeLeft = std::max(1, frames);
        p.fadeLength = p.fadeLeft;
    }
}

void VoiceMixer::stopAll() noexcept { slots_.fill(Playing{}); }

bool VoiceMixer::silent() const noexcept {
    return std::all_of(slots_.begin(), slots_.end(), [](const Playing& p) { return p.sound == nullptr; });
}

std::int64_t VoiceMixer::framesLeft() const noexcept {
    std::int64_t left = 0;
    for (const Playing& p : slots_) {
        if (p.sound == nullptr) continue;
        std::int64_t n = static_cast<std::int64_t>(p.sound->size() - p.at);
        if (p.fadeLeft > 0) n = std::min<std::int64_t>(n, p.fadeLeft);
        left = std::max(left, static_cast<std::int64_t>(p.delay) + n);
    }
    return left;
}

std::size_t VoiceMixer::mixInto(std::span<float> stereo) noexcept {
    const std::size_t frames = stereo.size() / 2;
    std::size_t sounded = 0;
    for (Playing& p : slots_) {
        if (p.sound == nullptr) continue;
        const StoredSound& s = *p.sound;
        const std::size_t skip = std::min(p.delay, frames);
        p.delay -= skip;
        std::size_t n = std::min(frames - skip, s.size() - p.at);
        if (p.fadeLeft > 0) n = std::min(n, static_cast<std::size_t>(p.fadeLeft));
        for (std::size_t f = 0; f < n; ++f) {
            float x = s[p.at + f];
            if (p.fadeLength > 0) {
                // A fade over 4 frames gives the factors 1, 0.75, 0.5 and 0.25, even when it spans
                // several calls.
                x *= static_cast<float>(p.fadeLeft - static_cast<int>(f)) / static_cast<float>(p.fadeLength);
            }
            stereo[2 * (skip + f)] += x * p.left;
            stereo[2 * (skip + f) + 1] += x * p.right;
        }
        // The silent lead counts too: a delay of 100 and 20 frames of sound give 120.
        if (n > 0) sounded = std::max(sounded, skip + n);
        p.at += n;
        if (p.fadeLeft > 0) p.fadeLeft -= static_cast<int>(n);
        if (p.delay == 0 && (p.at >= s.size() || (p.fadeLength > 0 && p.fadeLeft <= 0))) p = Playing{};
    }
    return sounded;
}

}  // namespace vo::sound
