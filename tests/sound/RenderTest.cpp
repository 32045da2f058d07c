#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "sound/CueMixer.h"
#include "sound/Render.h"
#include "sound/Voices.h"
#include "tests/sound/DemoMinute.h"
#include "tests/sound/Loudness.h"
#include "tests/sound/SoundMeasures.h"

namespace vo::sound {
namespace {

using game::Cue;
using game::CueAt;
using game::CueList;

// -1 dBFS: the mix never reaches it.
const float kMinus1dBFS = static_cast<float>(std::pow(10.0, -1.0 / 20));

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

// The mix's way out: unchanged up to the knee, then bent smoothly under the
// ceiling, never reaching it however many sounds pile up; the same on both
// sides of zero, and never turning a louder sum into a softer sample.
TEST(Limiter, LeavesTheUsualMixAloneAndBendsTheRestUnderMinus1dBFS) {
    EXPECT_LE(kOutputCeiling, kMinus1dBFS);
    for (float x : {0.0f, 0.001f, 0.25f, kLimiterKnee}) {
        EXPECT_EQ(limited(x), x);
        EXPECT_EQ(limited(-x), -x);
    }
    float last = 0;
    for (float x = 0; x < 40; x += 0.001f) {
        const float y = limited(x);
        ASSERT_GE(y, last) << x;
        ASSERT_LT(y, kMinus1dBFS) << x;
        ASSERT_EQ(limited(-x), -y) << x;
        // No corner at the knee: the slope changes little from step to step.
        if (x > 0.002f) {
            ASSERT_LE(y - last, 0.001f * 1.0001f) << x;
        }
        last = y;
    }
    // Eight of the loudest sound at once, peaks aligned, all on one side.
    float loudest = 0;
    for (int k = 0; k < game::kCueKinds; ++k) loudest = std::max(loudest, bank().sound(static_cast<Cue>(k)).peak());
    const float hardest = std::max(panAt(0).leftGain(), panAt(0).rightGain());
    EXPECT_NEAR(loudest * voiceGain(bank()), kVoicePeak, 1e-6);
    EXPECT_LT(limited(kVoiceCap * kVoicePeak * hardest), kMinus1dBFS);
}

TEST(Volume, StepsDownByItsSquareAndZeroIsSilence) {
    EXPECT_EQ(volumeGain(100), 1.0f);
    EXPECT_FLOAT_EQ(volumeGain(80), 0.64f);
    EXPECT_FLOAT_EQ(volumeGain(20), 0.04f);
    EXPECT_EQ(volumeGain(0), 0.0f);
    EXPECT_EQ(volumeGain(-5), 0.0f);
    EXPECT_EQ(volumeGain(250), 1.0f);
    // A rendered cue at 60 %: the same sound, 0.36 times as loud.
    Voices full(bank()), lower(bank());
    lower.setVolume(60);
    std::vector<float> a(2 * 4800), b(2 * 4800);
    for (Voices* v : {&full, &lower}) v->take({CueAt{Cue::BrickBroken, 200}});
    full.mixInto(a);
    lower.mixInto(b);
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_FLOAT_EQ(b[i], a[i] * 0.36f) << i;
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
        EXPECT_LT(peakOfChannel(mix, true), kMinus1dBFS);
        EXPECT_LT(peakOfChannel(mix, false), kMinus1dBFS);
        // The storm is heard, not silenced.
        EXPECT_GT(peakOfChannel(mix, true), 0.5f);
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
        ASSERT_EQ(out.left(480 + static_cast<std::int64_t>(i)), limited(s[i] * (gain * pan.leftGain())));
        ASSERT_EQ(out.right(480 + static_cast<std::int64_t>(i)), limited(s[i] * (gain * pan.rightGain())));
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
    ASSERT_EQ(three.frames(), two.frames());
    // Heard beside the other jingle up to the cut, not a sample after it.
    bool heardBefore = false;
    for (std::int64_t f = 0; f < cut; ++f) heardBefore = heardBefore || three.left(f) != two.left(f);
    EXPECT_TRUE(heardBefore);
    for (std::int64_t f = cut; f < three.frames(); ++f) {
        ASSERT_EQ(three.left(f), two.left(f)) << "frame " << f;
        ASSERT_EQ(three.right(f), two.right(f)) << "frame " << f;
    }
}

TEST(Render, TakesTicksInOrderOfFrame) {
    const std::vector<TimedCues> inOrder{
        {0, {{Cue::Wall, 0}}}, {960, {{Cue::Paddle, 600}}}, {1920, {{Cue::GameOver, 1}}}};
    const std::vector<TimedCues> shuffled{inOrder[2], inOrder[0], inOrder[1]};
    EXPECT_EQ(render(bank(), inOrder).samples, render(bank(), shuffled).samples);
    EXPECT_TRUE(render(bank(), std::vector<TimedCues>{}).samples.empty());
}

// A minute of Demo mode sounds as loud as players expect of a game: between
// -24 LUFS (played at home) and -18 (on the go), integrated over the minute
// as ITU-R BS.1770 measures it, its peaks under -1 dBFS.
TEST(DemoMinute, LoudnessPlayersExpect) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "velmora-demo-minute";
    const StereoBuffer minute = render(bank(), testing::demoMinute(VELMORA_TEST_LEVEL_FILE, folder));
    std::filesystem::remove_all(folder);
    ASSERT_GT(minute.frames(), 50 * kSampleRate);
    const double lufs = testing::integratedLoudness(minute);
    RecordProperty("integrated_lufs", std::to_string(lufs));
    EXPECT_GE(lufs, -24.0);
    EXPECT_LE(lufs, -18.0);
    EXPECT_LT(testing::peakDbfs(minute), -1.0);
}

// The loudness measure itself, on sounds whose loudness is known: a 1 kHz
// sine at -20 dBFS in both channels is -20 LUFS (BS.1770's own check, within
// a tenth), and silence has none.
TEST(DemoMinute, TheMeasureReadsAKnownTone) {
    StereoBuffer tone;
    const double amplitude = std::pow(10.0, -20.0 / 20);
    for (int f = 0; f < 5 * kSampleRate; ++f) {
        const auto x = static_cast<float>(amplitude * std::sin(2 * 3.14159265358979 * 1000 * f / kSampleRate));
        tone.samples.push_back(x);
        tone.samples.push_back(x);
    }
    EXPECT_NEAR(testing::integratedLoudness(tone), -20.0, 0.1);
    StereoBuffer quiet;
    quiet.samples.assign(2 * kSampleRate, 0.0f);
    EXPECT_TRUE(std::isinf(testing::integratedLoudness(quiet)));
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
