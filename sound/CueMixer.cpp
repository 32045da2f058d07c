/*
 * Turns one tick's cues into voices with a slot and a pan, by bookkeeping alone: no samples are
 * touched here. The constructor copies each cue's length from the bank, and start() uses it to
 * note when a slot falls free again, so later calls depend on the slots earlier ones filled. Short
 * sounds and jingles draw on separate slot ranges, so neither can crowd out the other.
 */
#include "sound/CueMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/Geometry.h"

namespace vo::sound {

namespace {

constexpr float kMiddle = kPlayfieldWidth / 2.0f;

// The halves of the playfield, and the one place every jingle stands.
enum Side : std::uint8_t { kLeftHalf = 1, kRightHalf = 2 };

// NaN is caught first because std::clamp would hand it back unchanged.
float placeOf(float x) noexcept { return std::isnan(x) ? kMiddle : std::clamp(x, 0.0f, float{kPlayfieldWidth}); }

std::uint8_t step255(double gain) noexcept { return static_cast<std::uint8_t>(std::lround(gain * 255)); }

}  // namespace

Pan panAt(float x) noexcept {
    const double across = placeOf(x) / kPlayfieldWidth;
    // The angle runs from 9 to 81 degrees: x = 0 gives 0.1 * 90 = 9, hence left 252 and right 40;
    // the middle gives 180 on both sides.
    const double angle = (0.5 + (across - 0.5) * kPanWidth) * std::numbers::pi / 2;
    return Pan{step255(std::cos(angle)), step255(std::sin(angle))};
}

float voiceGain(const SoundBank& bank) noexcept {
    float loudest = 0;
    for (int k = 0; k < game::kCueKinds; ++k) loudest = std::max(loudest, bank.sound(static_cast<game::Cue>(k)).peak());
    // A bank with no sound in it yields 0 instead of a division by zero.
    return loudest > 0 ? kVoicePeak / loudest : 0.0f;
}

CueMixer::CueMixer(const SoundBank& bank) {
    for (int k = 0; k < game::kCueKinds; ++k)
        lengths_[static_cast<std::size_t>(k)] = bank.frames(static_cast<game::Cue>(k));
}

VoiceList CueMixer::start(const game::CueList& cues, std::int64_t now) {
    VoiceList voices;
    std::array<std::uint8_t, game::kCueKinds> heard{};
    const Pan middle = panAt(kMiddle);
    for (const game::CueAt& at : cues) {
        const auto kind = static_cast<std::size_t>(at.cue);
        if (kind >= heard.size()) continue;
        const bool jingle = isJingle(at.cue);
        // An x exactly in the middle, or NaN, counts as right; jingles share one bit, so a second
        // of its kind is dropped wherever it stands.
        const std::uint8_t side = jingle || !(placeOf(at.x) < kMiddle) ? kRightHalf : kLeftHalf;
        if (heard[kind] & side) continue;
        heard[kind] |= side;

        int slot = jingle ? freeSlot(kShortVoices, kVoiceCap, now) : freeSlot(0, kShortVoices, now);
        if (slot < 0 && jingle) {
            slot = oldestSlot(kShortVoices, kVoiceCap);
            // Equal starts mean even the oldest jingle began this tick, so the new one gives way.
            if (slots_[static_cast<std::size_t>(slot)].start >= now) slot = -1;
        }
        if (slot < 0) continue;
        slots_[static_cast<std::size_t>(slot)] = Slot{now, now + lengths_[kind]};
        voices.push(Voice{at.cue, slot, jingle ? middle : panAt(at.x)});
    }
    return voices;
}

void CueMixer::stopAll() noexcept { slots_.fill(Slot{}); }

int CueMixer::sounding(std::int64_t now) const noexcept {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [now](const Slot& s) { return s.end > now; }));
}

int CueMixer::freeSlot(int first, int last, std::int64_t now) const noexcept {
    for (int i = first; i < last; ++i) {
        // The end frame is exclusive: a sound started at 1000 with 500 frames frees its slot at
        // 1500.
        if (slots_[static_cast<std::size_t>(i)].end <= now) return i;
    }
    return -1;
}

int CueMixer::oldestSlot(int first, int last) const noexcept {
    int oldest = first;
    for (int i = first + 1; i < last; ++i) {
        if (slots_[static_cast<std::size_t>(i)].start < slots_[static_cast<std::size_t>(oldest)].start) oldest = i;
    }
    return oldest;
}

}  // namespace vo::sound
