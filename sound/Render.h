#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/Cue.h"
#include "sound/Synth.h"

namespace vo::sound {

// The game's sound worked out offline: a timeline of cues mixed into a
// stereo buffer by the very rules the players follow (sound/CueMixer.h), to
// measure, compare or listen to.

// The cues of one tick and the frame (at kSampleRate) at which it happened.
struct TimedCues {
    std::int64_t frame = 0;
    game::CueList cues;
};

// Stereo samples, left and right interleaved.
struct StereoBuffer {
    std::vector<float> samples;

    [[nodiscard]] std::int64_t frames() const noexcept { return static_cast<std::int64_t>(samples.size() / 2); }
    [[nodiscard]] float left(std::int64_t frame) const { return samples[static_cast<std::size_t>(2 * frame)]; }
    [[nodiscard]] float right(std::int64_t frame) const { return samples[static_cast<std::size_t>(2 * frame + 1)]; }
};

// The timeline mixed: its ticks taken in order of frame, each voice at the gain
// and pan a player would give it, a voice ended where a later one takes its
// slot. The buffer lasts until the last voice ends.
[[nodiscard]] StereoBuffer render(const SoundBank& bank, std::span<const TimedCues> timeline);

// One tick's cues after another, `intervalMs` apart (the game's timer).
[[nodiscard]] std::vector<TimedCues> everyTick(std::span<const game::CueList> ticks, int intervalMs);

}  // namespace vo::sound
