#pragma once

#include <array>
#include <cstdint>

#include "game/Cue.h"
#include "sound/Synth.h"

namespace vo::sound {

// What the player hears of one tick's cues: which sounds start, where they
// stand between the speakers, and how many may sound at once. Every player
// and the offline renderer follow the same rules, so a rendered timeline
// sounds as the game does.

// Voices that may sound at once, and how many of them are kept for the
// jingles, so that a game's end is heard over a busy playfield.
inline constexpr int kVoiceCap = 8;
inline constexpr int kJingleVoices = 2;
inline constexpr int kShortVoices = kVoiceCap - kJingleVoices;

// How loud one voice plays: the bank's loudest sound alone peaks here
// (before its pan). Several voices at once go higher; the mix's way out
// (sound/Voices.h) keeps every sum under the ceiling.
inline constexpr float kVoicePeak = 0.7f;

// Where a sound stands: each side's gain in 255ths (steps finer than an
// ear tells apart), with constant power (left^2 + right^2 = 1).
struct Pan {
    std::uint8_t left = 0;
    std::uint8_t right = 0;

    [[nodiscard]] float leftGain() const noexcept { return static_cast<float>(left) / 255.0f; }
    [[nodiscard]] float rightGain() const noexcept { return static_cast<float>(right) / 255.0f; }
    bool operator==(const Pan&) const = default;
};

// How far the sounds spread: a cue at the playfield's left edge stands
// mostly left but is still heard faintly right, which is kinder in
// headphones than a hard pan.
inline constexpr double kPanWidth = 0.8;

// The pan of a cue at playfield x (0..630; beyond either edge as at the
// edge; a missing x in the middle).
[[nodiscard]] Pan panAt(float x) noexcept;

// The gain every voice plays at: the bank's loudest sound peaks at kVoicePeak.
[[nodiscard]] float voiceGain(const SoundBank& bank) noexcept;

// One sound to start: the cue, the slot it sounds in (0..kVoiceCap-1: a
// player's channel), and its pan. A voice started in a busy slot ends what
// sounded there.
struct Voice {
    game::Cue cue = game::Cue::Wall;
    int slot = 0;
    Pan pan;
    bool operator==(const Voice&) const = default;
};

// The voices one tick starts; there are never more than the slots.
class VoiceList {
public:
    [[nodiscard]] const Voice* begin() const noexcept { return items_.data(); }
    [[nodiscard]] const Voice* end() const noexcept { return items_.data() + count_; }
    [[nodiscard]] int size() const noexcept { return count_; }
    [[nodiscard]] bool empty() const noexcept { return count_ == 0; }
    [[nodiscard]] const Voice& operator[](int i) const noexcept { return items_[static_cast<std::size_t>(i)]; }
    void push(const Voice& v) noexcept { items_[static_cast<std::size_t>(count_++)] = v; }

private:
    std::array<Voice, kVoiceCap> items_{};
    int count_ = 0;
};

class CueMixer {
public:
    explicit CueMixer(const SoundBank& bank);

    // The voices to start for one tick's cues, at frame `now` of the
    // player's clock (which never goes back). A cue sounds at most once a
    // tick on each half of the playfield, in the place of its first
    // occurrence there; a jingle at most once a tick, in the middle. A short
    // sound with no free slot is not heard; a jingle with none ends the
    // jingle that started first, unless that one started this tick.
    [[nodiscard]] VoiceList start(const game::CueList& cues, std::int64_t now);

    // Everything stops (a paused or muted game); every slot is free.
    void stopAll() noexcept;

    // Slots whose sound is still going at frame `now`.
    [[nodiscard]] int sounding(std::int64_t now) const noexcept;

private:
    struct Slot {
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    int freeSlot(int first, int last, std::int64_t now) const noexcept;
    int oldestSlot(int first, int last) const noexcept;

    std::array<std::int64_t, game::kCueKinds> lengths_{};
    std::array<Slot, kVoiceCap> slots_{};
};

}  // namespace vo::sound
