#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "sound/CueMixer.h"
#include "tests/sound/SoundMeasures.h"

namespace vo::sound {
namespace {

using game::Cue;
using game::CueAt;
using game::CueList;

const SoundBank& bank() {
    static const SoundBank b;
    return b;
}

// Where a cue at x stands.
enum class Stands { Left, Middle, Right };

struct PanCase {
    float x;
    Stands stands;
};

void PrintTo(const PanCase& c, std::ostream* os) { *os << "x=" << c.x; }

class PanAt : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanAt, PutsTheCueOnItsSideAtConstantPower) {
    const Pan pan = panAt(GetParam().x);
    switch (GetParam().stands) {
        case Stands::Left:
            EXPECT_GT(pan.left, pan.right);
            break;
        case Stands::Middle:
            EXPECT_EQ(pan.left, pan.right);
            break;
        case Stands::Right:
            EXPECT_LT(pan.left, pan.right);
            break;
    }
    const float power = pan.leftGain() * pan.leftGain() + pan.rightGain() * pan.rightGain();
    EXPECT_NEAR(power, 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Places, PanAt,
                         ::testing::Values(PanCase{0, Stands::Left}, PanCase{100, Stands::Left},
                                           PanCase{314, Stands::Left}, PanCase{315, Stands::Middle},
                                           PanCase{316, Stands::Right}, PanCase{500, Stands::Right},
                                           PanCase{630, Stands::Right}, PanCase{-50, Stands::Left},
                                           PanCase{10'000, Stands::Right}),
                         [](const ::testing::TestParamInfo<PanCase>& p) {
                             return "x_" + std::string(p.param.x < 0 ? "minus_" : "") +
                                    std::to_string(static_cast<int>(std::abs(p.param.x)));
                         });

TEST(PanAt, EdgesStandMostlyOnTheirSideAndTheRestBetween) {
    const Pan left = panAt(0);
    EXPECT_GE(left.leftGain(), 0.95f);
    EXPECT_GT(left.rightGain(), 0.05f);  // still heard faintly on the other side
    EXPECT_LT(left.rightGain(), 0.3f);
    const Pan right = panAt(630);
    EXPECT_EQ(right.left, left.right);
    EXPECT_EQ(right.right, left.left);
    // From left to right, the left side only ever fades and the right grows.
    for (float x = 0; x < 630; x += 5) {
        EXPECT_GE(panAt(x).left, panAt(x + 5).left) << x;
        EXPECT_LE(panAt(x).right, panAt(x + 5).right) << x;
    }
    // Beyond the edges as at them; no place at all in the middle.
    EXPECT_EQ(panAt(-1e9f), left);
    EXPECT_EQ(panAt(std::numeric_limits<float>::infinity()), right);
    EXPECT_EQ(panAt(std::numeric_limits<float>::quiet_NaN()), panAt(315));
}

CueList sameCueAcross(Cue cue, int count, float from, float to) {
    CueList cues;
    for (int i = 0; i < count; ++i)
        cues.push_back(
            CueAt{cue, from + (to - from) * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1))});
    return cues;
}

TEST(OneTick, SoundsACueAtMostOnceOnEachHalf) {
    CueMixer mixer(bank());
    // 32 balls break bricks all across the playfield: one sound each side,
    // each where its side's first brick broke.
    const CueList across = sameCueAcross(Cue::BrickBroken, 32, 0, 630);
    const VoiceList voices = mixer.start(across, 0);
    ASSERT_EQ(voices.size(), 2);
    EXPECT_EQ(voices[0].pan, panAt(0));
    EXPECT_EQ(voices[1].pan, panAt(across[16].x));
    EXPECT_NE(voices[0].slot, voices[1].slot);

    // All on the left half: one sound.
    CueMixer left(bank());
    EXPECT_EQ(left.start(sameCueAcross(Cue::Wall, 32, 0, 314), 0).size(), 1);
    // The middle belongs to the right half.
    CueMixer middle(bank());
    EXPECT_EQ(middle.start({CueAt{Cue::Wall, 315}, CueAt{Cue::Wall, 630}}, 0).size(), 1);
    // Jingles stand in the middle, once a tick wherever they are said.
    CueMixer jingles(bank());
    const VoiceList j = jingles.start({CueAt{Cue::LifeLost, 0}, CueAt{Cue::LifeLost, 630}}, 0);
    ASSERT_EQ(j.size(), 1);
    EXPECT_EQ(j[0].pan, panAt(315));
}

TEST(OneTick, ManyKindsAtOnceKeepToTheSlots) {
    // 32 cues of every kind in one tick, left and right.
    CueList cues;
    for (int i = 0; i < 32; ++i) cues.push_back(CueAt{static_cast<Cue>(i % game::kCueKinds), i % 2 ? 600.0f : 30.0f});
    CueMixer mixer(bank());
    const VoiceList voices = mixer.start(cues, 0);
    EXPECT_EQ(voices.size(), kVoiceCap);
    std::set<int> slots;
    int jingles = 0;
    for (const Voice& v : voices) {
        EXPECT_TRUE(slots.insert(v.slot).second) << "slot " << v.slot << " twice";
        EXPECT_EQ(isJingle(v.cue), v.slot >= kShortVoices) << game::cueName(v.cue);
        jingles += isJingle(v.cue) ? 1 : 0;
    }
    EXPECT_EQ(jingles, kJingleVoices);
    EXPECT_EQ(mixer.sounding(0), kVoiceCap);
}

TEST(OverTime, SlotsComeFreeWhenTheirSoundEnds) {
    CueMixer mixer(bank());
    const CueList sixKinds{{Cue::Wall, 10},           {Cue::Paddle, 10},   {Cue::BrickHit, 10},
                           {Cue::InvisibleFound, 10}, {Cue::BallLost, 10}, {Cue::BonusBall, 10}};
    ASSERT_EQ(mixer.start(sixKinds, 0).size(), kShortVoices);
    // All short slots busy: the next short sound is not heard, a jingle is.
    EXPECT_TRUE(mixer.start({CueAt{Cue::BrickBroken, 10}}, 1).empty());
    EXPECT_EQ(mixer.start({CueAt{Cue::GameOver, 10}}, 1).size(), 1);
    // The wall's tick is the shortest: its slot is the first free again.
    const int wallEnds = bank().frames(Cue::Wall);
    EXPECT_TRUE(mixer.start({CueAt{Cue::BrickBroken, 10}}, wallEnds - 1).empty());
    const VoiceList later = mixer.start({CueAt{Cue::BrickBroken, 10}}, wallEnds);
    ASSERT_EQ(later.size(), 1);
    EXPECT_EQ(later[0].slot, 0);

    mixer.stopAll();
    EXPECT_EQ(mixer.sounding(wallEnds), 0);
    EXPECT_EQ(mixer.start(sixKinds, wallEnds).size(), kShortVoices);
}

TEST(OverTime, ANewJingleEndsTheOldestUnlessItStartedThisTick) {
    CueMixer mixer(bank());
    // Three jingles in one tick: two slots, the third is not heard.
    const VoiceList first = mixer.start({{Cue::LifeLost, 0}, {Cue::GameOver, 0}, {Cue::ExtraLife, 0}}, 100);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].cue, Cue::LifeLost);
    EXPECT_EQ(first[1].cue, Cue::GameOver);
    // A tick later a jingle takes the slot of the one that started first
    // (both started together: the lower slot).
    const VoiceList next = mixer.start({{Cue::LevelCleared, 0}}, 101);
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next[0].slot, first[0].slot);
    const VoiceList after = mixer.start({{Cue::Congratulation, 0}}, 102);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].slot, first[1].slot);
}

TEST(OverTime, ThirtyTwoBallsNeverSoundMoreThanTheCap) {
    // Every 20 ms tick, 32 cues of random kinds at random places (the test's
    // own generator, seeded), for ten seconds.
    std::mt19937 random(20'261'215);
    std::uniform_int_distribution<int> kind(0, game::kCueKinds - 1);
    std::uniform_real_distribution<float> place(0, 630);
    CueMixer mixer(bank());
    std::array<std::int64_t, kVoiceCap> endOf{};
    int started = 0;
    for (std::int64_t now = 0; now < 10 * kSampleRate; now += 960) {
        CueList cues;
        for (int i = 0; i < 32; ++i) cues.push_back(CueAt{static_cast<Cue>(kind(random)), place(random)});
        std::set<std::pair<int, bool>> heard;
        for (const Voice& v : mixer.start(cues, now)) {
            ++started;
            // A short sound only ever takes a free slot.
            if (!isJingle(v.cue)) {
                EXPECT_LE(endOf[static_cast<std::size_t>(v.slot)], now);
            }
            EXPECT_TRUE(heard.insert({static_cast<int>(v.cue), v.pan.left > v.pan.right}).second);
            endOf[static_cast<std::size_t>(v.slot)] = now + bank().frames(v.cue);
        }
        ASSERT_LE(mixer.sounding(now), kVoiceCap);
    }
    EXPECT_GT(started, 1000);  // the storm was heard, not silenced
}

TEST(OneTick, ACueOfNoKnownKindIsNotHeard) {
    CueMixer mixer(bank());
    EXPECT_TRUE(mixer.start({CueAt{static_cast<Cue>(200), 10}}, 0).empty());
    EXPECT_TRUE(mixer.start({}, 0).empty());
}

}  // namespace
}  // namespace vo::sound
