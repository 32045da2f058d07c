#include "sound/VoiceMixer.h"

#include <algorithm>

namespace vo::sound {

VoiceMixer::VoiceMixer(const SoundBank& bank) noexcept : bank_(bank), gain_(voiceGain(bank)) {}

void VoiceMixer::start(const Voice& voice) noexcept {
    Playing& p = slots_[static_cast<std::size_t>(voice.slot)];
    p = Playing{&bank_.sound(voice.cue), 0, gain_ * voice.pan.leftGain(), gain_ * voice.pan.rightGain(), 0, 0};
}

void VoiceMixer::fadeOutAll(int frames) noexcept {
    for (Playing& p : slots_) {
        if (p.sound == nullptr || p.fadeLeft > 0) continue;
        p.fadeLeft = std::max(1, frames);
        p.fadeLength = p.fadeLeft;
    }
}

void VoiceMixer::stopAll() noexcept { slots_.fill(Playing{}); }

bool VoiceMixer::silent() const noexcept {
    return std::all_of(slots_.begin(), slots_.end(), [](const Playing& p) { return p.sound == nullptr; });
}

void VoiceMixer::mixInto(std::span<float> stereo) noexcept {
    const std::size_t frames = stereo.size() / 2;
    for (Playing& p : slots_) {
        if (p.sound == nullptr) continue;
        const StoredSound& s = *p.sound;
        std::size_t n = std::min(frames, s.size() - p.at);
        if (p.fadeLeft > 0) n = std::min(n, static_cast<std::size_t>(p.fadeLeft));
        for (std::size_t f = 0; f < n; ++f) {
            float x = s[p.at + f];
            if (p.fadeLength > 0) {
                x *= static_cast<float>(p.fadeLeft - static_cast<int>(f)) / static_cast<float>(p.fadeLength);
            }
            stereo[2 * f] += x * p.left;
            stereo[2 * f + 1] += x * p.right;
        }
        p.at += n;
        if (p.fadeLeft > 0) p.fadeLeft -= static_cast<int>(n);
        if (p.at >= s.size() || (p.fadeLength > 0 && p.fadeLeft <= 0)) p = Playing{};
    }
}

}  // namespace vo::sound
