// The voices as a device's callback mixes them, buffer after buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/Render.h"
#include "sound/VoiceMixer.h"
#include "sound/Voices.h"

namespace vo::sound {
namespace {

using game::Cue;
using game::CueAt;

const SoundBank& bank() {
    static const SoundBank b;
    return b;
}

// Mixes `frames` frames in buffers of `buffer` frames, as a device asks.
std::vector<float> mixInBuffers(VoiceMixer& voices, std::size_t frames, std::size_t buffer) {
    std::vector<float> out(2 * frames, 0.0f);
    for (std::size_t at = 0; at < frames; at += buffer) {
        const std::size_t n = std::min(buffer, frames - at);
        voices.mixInto(std::span<float>(out).subspan(2 * at, 2 * n));
    }
    return out;
}

// What the device plays is what the offline renderer works out, whatever the
// size of the device's buffers: both mix through the same voices.
TEST(Voices, BufferAfterBufferIsWhatTheRendererHears) {
    const std::vector<TimedCues> timeline{{0, {CueAt{Cue::LevelCleared, 100}, CueAt{Cue::BrickBroken, 500}}}};
    const StereoBuffer rendered = render(bank(), timeline);
    for (std::size_t buffer : {std::size_t{512}, std::size_t{441}, std::size_t{1}}) {
        SCOPED_TRACE(buffer);
        Voices voices(bank());
        voices.take(timeline[0].cues);
        const std::size_t frames = static_cast<std::size_t>(rendered.frames()) + 100;
        std::vector<float> heard(2 * frames, 1.0f);  // whatever the device's buffer held before
        for (std::size_t at = 0; at < frames; at += buffer) {
            const std::size_t n = std::min(buffer, frames - at);
            voices.mixInto(std::span<float>(heard).subspan(2 * at, 2 * n));
        }
        for (std::int64_t f = 0; f < rendered.frames(); ++f) {
            ASSERT_EQ(heard[static_cast<std::size_t>(2 * f)], rendered.left(f)) << "frame " << f;
            ASSERT_EQ(heard[static_cast<std::size_t>(2 * f + 1)], rendered.right(f)) << "frame " << f;
        }
        for (std::size_t i = static_cast<std::size_t>(2 * rendered.frames()); i < heard.size(); ++i) {
            ASSERT_EQ(heard[i], 0.0f) << "after the last sound, silence";
        }
        EXPECT_TRUE(voices.silent());
        EXPECT_EQ(voices.heardUntil(), rendered.frames());
    }
}

// A device's callback starts each voice as far into its buffer as its cue
// came after the last buffer: the same sound, that many frames later, even
// past the buffer's end.
TEST(Voices, AVoiceStartedIntoTheBufferIsTheSameSoundLater) {
    const game::CueList cues{CueAt{Cue::Paddle, 100}, CueAt{Cue::Wall, 600}};
    Voices now(bank());
    now.take(cues);
    std::vector<float> first(2 * 6000, 0.0f);
    now.mixInto(first);
    for (int delay : {1, 300, 511, 700}) {
        SCOPED_TRACE(delay);
        Voices later(bank());
        later.take(cues, delay);
        EXPECT_FALSE(later.silent());
        std::vector<float> heard(2 * 6000, 0.0f);
        for (std::size_t at = 0; at < 6000; at += 512) {
            later.mixInto(std::span<float>(heard).subspan(2 * at, 2 * std::min<std::size_t>(512, 6000 - at)));
        }
        const auto d = static_cast<std::size_t>(delay);
        for (std::size_t i = 0; i < 2 * d; ++i) ASSERT_EQ(heard[i], 0.0f) << i;
        for (std::size_t i = 2 * d; i < heard.size(); ++i) ASSERT_EQ(heard[i], first[i - 2 * d]) << i;
    }
    // A fade before a delayed voice has started: it is never heard.
    Voices faded(bank());
    faded.take(cues, 400);
    faded.fadeOutAll(100);
    EXPECT_TRUE(faded.silent());
}

TEST(VoiceMixer, AVoiceInABusySlotEndsWhatSoundedThere) {
    VoiceMixer voices(bank());
    voices.start(Voice{Cue::GameOver, 3, panAt(0)});
    mixInBuffers(voices, 100, 64);
    voices.start(Voice{Cue::Wall, 3, panAt(0)});
    const StoredSound& wall = bank().sound(Cue::Wall);
    const std::vector<float> heard = mixInBuffers(voices, wall.size() + 10, 64);
    const float g = voiceGain(bank()) * panAt(0).leftGain();
    for (std::size_t i = 0; i < wall.size(); ++i) ASSERT_EQ(heard[2 * i], wall[i] * g) << "frame " << i;
    for (std::size_t i = 2 * wall.size(); i < heard.size(); ++i) ASSERT_EQ(heard[i], 0.0f);
    EXPECT_TRUE(voices.silent());
}

// A paused or muted game: what sounds dies away within the fade, without a
// jump, and nothing after it.
TEST(VoiceMixer, AFadeEndsEveryVoiceSmoothlyWithinItsFrames) {
    VoiceMixer voices(bank());
    voices.start(Voice{Cue::Congratulation, 0, panAt(315)});
    voices.start(Voice{Cue::GameOver, 1, panAt(315)});
    mixInBuffers(voices, 2000, 512);
    VoiceMixer unfaded = voices;
    const int fade = kSampleRate * 15 / 1000;
    voices.fadeOutAll(fade);
    voices.fadeOutAll(fade * 10);  // a second fade does not stretch the first
    const std::vector<float> faded = mixInBuffers(voices, static_cast<std::size_t>(fade) + 600, 512);
    const std::vector<float> full = mixInBuffers(unfaded, static_cast<std::size_t>(fade) + 600, 512);
    for (int f = 0; f < fade; ++f) {
        const float share = static_cast<float>(fade - f) / static_cast<float>(fade);
        ASSERT_LE(std::abs(faded[static_cast<std::size_t>(2 * f)]),
                  std::abs(full[static_cast<std::size_t>(2 * f)]) * share + 1e-6f)
            << "frame " << f;
    }
    for (std::size_t i = static_cast<std::size_t>(2 * fade); i < faded.size(); ++i) ASSERT_EQ(faded[i], 0.0f);
    EXPECT_TRUE(voices.silent());
}

}  // namespace
}  // namespace vo::sound
