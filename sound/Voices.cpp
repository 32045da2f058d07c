/*
 * Turns cues into limited sound at the player's volume: voices are started against a running frame
 * clock, and each mix moves that clock on. The cue side and the mixer must stop together, or their
 * slots would disagree.
 */
#include "sound/Voices.h"

#include <algorithm>
#include <cmath>

namespace vo::sound {

float limited(float x) noexcept {
    const float size = std::abs(x);
    if (size <= kLimiterKnee) return x;
    constexpr float kRoom = kOutputCeiling - kLimiterKnee;
    const float bent = kLimiterKnee + kRoom * std::tanh((size - kLimiterKnee) / kRoom);
    // The minimum keeps rounding from passing the ceiling once tanh reaches 1.
    return std::copysign(std::min(bent, kOutputCeiling), x);
}

float volumeGain(int percent) noexcept {
    const float share = static_cast<float>(std::clamp(percent, 0, kLoudestVolume)) / kLoudestVolume;
    // 50 per cent gives 0.5 * 0.5 = 0.25.
    return share * share;
}

void Voices::take(const game::CueList& cues, int delay) {
    for (const Voice& v : cues_.start(cues, now_ + delay)) mixer_.start(v, delay);
}

void Voices::fadeOutAll(int frames) noexcept {
    mixer_.fadeOutAll(frames);
    cues_.stopAll();
}

void Voices::mixInto(std::span<float> stereo) noexcept {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    const std::size_t sounded = mixer_.mixInto(stereo);
    // Must come before now_ moves, as sounded counts from this buffer's start.
    if (sounded > 0) heardUntil_ = now_ + static_cast<std::int64_t>(sounded);
    now_ += static_cast<std::int64_t>(stereo.size() / 2);
    if (sounded == 0) return;
    // Only the frames in which something sounded can be other than silence.
    for (std::size_t i = 0; i < 2 * sounded; ++i) stereo[i] = limited(stereo[i]) * volume_;
}

}  // namespace vo::sound
