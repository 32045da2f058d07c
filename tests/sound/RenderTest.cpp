#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "sound/CueMixer.h"
#include "sound/Render.h"
#include "tests/sound/SoundMeasures.h"

namespace vo::sound {
namespace {

using game::Cue;
using game::CueAt;
using game::CueList;

// -3 dBFS: the mix never reaches it.
const float kMinus3dBFS = static_cast<float>(std::pow(10.0, -3.0 / 20));

const SoundBank& bank() {
    static const SoundBank b;
    return b;
}

float peakOfChannel(const StereoBuffer& b, bool left) {
    float peak = 0;
    for (std::int64_t f = 0; f < b.frames(); ++f) peak = std::max(peak, std::abs(left ? b.left(f) : b.right(f)));
    return peak;
}

double energyOfChannel(const StereoBuffer& b, bool left) {
    double e = 0;
    for (std::int64_t f = 0; f < b.frames(); ++f) e += std::pow(left ? b.left(f) : b.right(f), 2);
    return e;
}

// The worst any mix can be, worked out apart from the renderer: for each
// sound, kVoiceCap copies of it at full level, started together so that their
// peaks align, all at the hardest pan, summed sample by sample.
TEST(WorstCaseMix, StaysBelowMinus3dBFS) {
    const float gain = voiceGain(bank());
    const float hardest = std::max(panAt(0).leftGain(), panAt(0).rightGain());
    for (int k = 0; k < game::kCueKinds; ++k) {
        const Sound s = bank().sound(static_cast<Cue>(k)).floats();
        std::vector<float> mix(s.size(), 0.0f);
        for (int v = 0; v < kVoiceCap; ++v) {
            for (std::size_t i = 0; i < s.size(); ++i) mix[i] += s[i] * gain * hardest;
        }
        SCOPED_TRACE(game::cueName(static_cast<Cue>(k)));
        EXPECT_LE(peakOf(mix), kMinus3dBFS);
        EXPECT_NEAR(peakOf(mix), kVoiceCap * peakOf(s) * gain * hardest, 1e-5);
    }
    // The loudest sound at the cap on one side is what sets the gain: the
    // ceiling is reached, not wasted.
    float loudest = 0;
    for (int k = 0; k < game::kCueKinds; ++k) loudest = std::max(loudest, bank().sound(static_cast<Cue>(k)).peak());
    EXPECT_NEAR(kVoiceCap * loudest * gain, kMixCeiling, 1e-6);
}

// Every tick of ten seconds, 32 balls: each tick the cues of one kind or of
// many, all over the playfield.
std::vector<TimedCues> storm(bool oneKindATick) {
    std::mt19937 random(5'318);
    std::uniform_int_distribution<int> kind(0, game::kCueKinds - 1);
    std::uniform_real_distribution<float> place(0, 630);
    std::vector<CueList> ticks;
    for (int t = 0; t < 500; ++t) {
        CueList cues;
        const Cue tickKind = static_cast<Cue>(kind(random));
        for (int i = 0; i < 32; ++i)
            cues.push_back(CueAt{oneKindATick ? tickKind : static_cast<Cue>(kind(random)), place(random)});
        ticks.push_back(cues);
    }
    return everyTick(ticks, 20);
}

TEST(WorstCaseMix, ThirtyTwoBallsEveryTickNeverClip) {
    for (bool oneKind : {true, false}) {
        const StereoBuffer mix = render(bank(), storm(oneKind));
        SCOPED_TRACE(oneKind ? "one kind a tick" : "many kinds a tick");
        EXPECT_GT(mix.frames(), 10 * kSampleRate - 960);
        EXPECT_LE(peakOfChannel(mix, true), kMinus3dBFS);
        EXPECT_LE(peakOfChannel(mix, false), kMinus3dBFS);
        // The storm is heard, not silenced.
        EXPECT_GT(peakOfChannel(mix, true), 0.1f);
    }
}

TEST(Render, OneCueIsItsSoundAtTheVoiceGainAndPan) {
    const std::vector<TimedCues> timeline{{480, {CueAt{Cue::Paddle, 100}}}};
    const StereoBuffer out = render(bank(), timeline);
    const Sound s = bank().sound(Cue::Paddle).floats();
    ASSERT_EQ(out.frames(), 480 + static_cast<std::int64_t>(s.size()));
    const float gain = voiceGain(bank());
    const Pan pan = panAt(100);
    for (std::int64_t f = 0; f < 480; ++f) ASSERT_EQ(out.left(f), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(out.left(480 + static_cast<std::int64_t>(i)), s[i] * (gain * pan.leftGain()));
        ASSERT_EQ(out.right(480 + static_cast<std::int64_t>(i)), s[i] * (gain * pan.rightGain()));
    }
}

TEST(Render, ACueIsHeardOnItsSide) {
    const auto rendered = [](float x) {
        return render(bank(), std::vector<TimedCues>{{0, {CueAt{Cue::BrickHit, x}}}});
    };
    const StereoBuffer left = rendered(0), middle = rendered(315), right = rendered(630);
    EXPECT_GT(energyOfChannel(left, true), 10 * energyOfChannel(left, false));
    EXPECT_GT(energyOfChannel(right, false), 10 * energyOfChannel(right, true));
    EXPECT_EQ(energyOfChannel(middle, true), energyOfChannel(middle, false));
}

TEST(Render, AJingleThatLosesItsSlotStopsThere) {
    const std::int64_t cut = 1000;
    const StereoBuffer three = render(bank(), std::vector<TimedCues>{{0, {{Cue::LifeLost, 0}, {Cue::ExtraLife, 0}}},
                                                                     {cut, {{Cue::LevelCleared, 0}}}});
    const StereoBuffer two =
        render(bank(), std::vector<TimedCues>{{0, {{Cue::ExtraLife, 0}}}, {cut, {{Cue::LevelCleared, 0}}}});
    const Sound lost = bank().sound(Cue::LifeLost).floats();
    const float g = voiceGain(bank()) * panAt(315).leftGain();
    ASSERT_EQ(three.frames(), two.frames());
    for (std::int64_t f = 0; f < three.frames(); ++f) {
        const float ownShare = f < cut ? lost[static_cast<std::size_t>(f)] * g : 0.0f;
        ASSERT_NEAR(three.left(f), two.left(f) + ownShare, 1e-7) << "frame " << f;
    }
}

TEST(Render, TakesTicksInOrderOfFrame) {
    const std::vector<TimedCues> inOrder{
        {0, {{Cue::Wall, 0}}}, {960, {{Cue::Paddle, 600}}}, {1920, {{Cue::GameOver, 1}}}};
    const std::vector<TimedCues> shuffled{inOrder[2], inOrder[0], inOrder[1]};
    EXPECT_EQ(render(bank(), inOrder).samples, render(bank(), shuffled).samples);
    EXPECT_TRUE(render(bank(), std::vector<TimedCues>{}).samples.empty());
}

TEST(EveryTick, SpacesTicksByTheTimersInterval) {
    const std::vector<CueList> ticks{{{Cue::Wall, 0}}, {}, {{Cue::Paddle, 0}}};
    const std::vector<TimedCues> timeline = everyTick(ticks, 20);
    ASSERT_EQ(timeline.size(), 3u);
    EXPECT_EQ(timeline[0].frame, 0);
    EXPECT_EQ(timeline[1].frame, 960);
    EXPECT_EQ(timeline[2].frame, 1920);
    EXPECT_EQ(timeline[2].cues, ticks[2]);
    EXPECT_EQ(everyTick(ticks, 15)[2].frame, 1440);
}

}  // namespace
}  // namespace vo::sound
