#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "sound/Synth.h"
#include "tests/sound/SoundMeasures.h"

namespace vo::sound {
namespace {

using game::Cue;
using testing::dominantFrequency;
using testing::semitones;

const SoundBank& bank() {
    static const SoundBank b;
    return b;
}

std::vector<Cue> allCues() {
    std::vector<Cue> cues;
    for (int k = 0; k < game::kCueKinds; ++k) cues.push_back(static_cast<Cue>(k));
    return cues;
}

class EachCueSound : public ::testing::TestWithParam<Cue> {
protected:
    // The sound as the bank keeps it, which is what is played.
    Sound sound() const { return bank().sound(GetParam()).floats(); }
};

TEST_P(EachCueSound, FitsItsLimitAndIsNeitherSilentNorClipped) {
    const Cue cue = GetParam();
    EXPECT_GT(sound().size(), 0u);
    EXPECT_LE(sound().size(), static_cast<std::size_t>(maxFrames(cue)));
    EXPECT_LE(maxFrames(cue), isJingle(cue) ? kSampleRate * 3 / 2 : kSampleRate * 12 / 100);
    EXPECT_GT(peakOf(sound()), 0.2f);
    EXPECT_LE(peakOf(sound()), 1.0f);
}

TEST_P(EachCueSound, StartsSoftlyAndEndsAtSilence) {
    const Sound& s = sound();
    const float peak = peakOf(s);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    // A ramp of a few milliseconds: its first quarter millisecond is still
    // far below the peak (a click would reach it at once).
    const std::span<const float> first(s.data(), static_cast<std::size_t>(framesOf(0.00025)));
    EXPECT_LE(peakOf(first), 0.2f * peak);
    const std::span<const float> last(s.data() + s.size() - framesOf(0.001), static_cast<std::size_t>(framesOf(0.001)));
    EXPECT_LE(peakOf(last), 0.1f * peak);
}

TEST_P(EachCueSound, HasNoDcOffset) {
    const Sound& s = sound();
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
    EXPECT_LE(std::abs(mean), 1e-5 * peakOf(s));
    // Nor in either half: a slow offset that cancels out overall is heard too.
    const std::size_t half = s.size() / 2;
    const double firstHalf =
        std::accumulate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(half), 0.0) / static_cast<double>(half);
    EXPECT_LE(std::abs(firstHalf), 0.01 * peakOf(s));
}

TEST_P(EachCueSound, IsHeardAtTheLoudnessOfAllSounds) {
    const double heard = loudnessOf(sound());
    if (peakOf(sound()) >= 0.999f) {
        EXPECT_LE(heard, kSoundLoudness * 1.001);  // held at full scale
    } else {
        EXPECT_NEAR(heard, kSoundLoudness, kSoundLoudness * 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cues, EachCueSound, ::testing::ValuesIn(allCues()),
                         [](const ::testing::TestParamInfo<Cue>& p) { return testing::testName(p.param); });

TEST(SoundBank, HoldsEachCueSoundMadeTheSameEveryTime) {
    const SoundBank again;
    for (Cue cue : allCues()) {
        SCOPED_TRACE(testing::testName(cue));
        EXPECT_EQ(bank().sound(cue).floats(), again.sound(cue).floats());
        // Kept in 16 bits across its own peak: each sample within half a
        // step of the one made, and the peak itself kept.
        const Sound made = synthesize(cue);
        const StoredSound& kept = bank().sound(cue);
        ASSERT_EQ(kept.size(), made.size());
        EXPECT_EQ(bank().frames(cue), static_cast<int>(made.size()));
        EXPECT_NEAR(kept.peak(), peakOf(made), peakOf(made) * 1e-6f);
        EXPECT_NEAR(kept.step(), peakOf(made) / 32767, 1e-9f);
        float worst = 0;
        for (std::size_t i = 0; i < made.size(); ++i) worst = std::max(worst, std::abs(kept[i] - made[i]));
        EXPECT_LE(worst, kept.step() / 2 + kept.peak() * 1e-6f);  // and float rounding
    }
}

// The game plays the bank the build made: it must be the one the synthesis
// makes, sample for sample, or the game would sound other than every test here.
TEST(SoundBank, TheBankBuiltIntoTheGameIsTheOneMadeNow) {
    const SoundBank built = builtInSoundBank();
    for (Cue cue : allCues()) {
        SCOPED_TRACE(testing::testName(cue));
        const StoredSound& made = bank().sound(cue);
        const StoredSound& kept = built.sound(cue);
        EXPECT_TRUE(std::ranges::equal(kept.samples(), made.samples()));
        EXPECT_EQ(kept.step(), made.step());
        EXPECT_EQ(kept.peak(), made.peak());
    }
}

// A copy or a move keeps its samples, whether made or viewed, when the
// sound it came from is gone.
TEST(StoredSound, CopiesAndMovesKeepTheirSamples) {
    const Sound made{0.5f, -0.25f, 0.125f};
    auto original = std::make_unique<StoredSound>(made);
    StoredSound copy(*original);
    StoredSound assigned;
    assigned = *original;
    StoredSound moved(std::move(*original));
    original.reset();
    for (const StoredSound* s : {&copy, &assigned, &moved}) {
        ASSERT_EQ(s->size(), 3u);
        EXPECT_NEAR((*s)[0], 0.5f, s->step() / 2);
        EXPECT_NEAR((*s)[1], -0.25f, s->step() / 2);
    }
    EXPECT_NE(copy.samples().data(), moved.samples().data());

    const std::array<std::int16_t, 2> elsewhere{100, -200};
    const StoredSound viewed(elsewhere, 0.5f, 100.0f);
    const StoredSound viewedCopy(viewed);
    EXPECT_EQ(viewedCopy.samples().data(), elsewhere.data());
    EXPECT_EQ(viewedCopy[1], -100.0f);
    EXPECT_EQ(viewedCopy.peak(), 100.0f);
}

TEST(StoredSound, SilenceAndFullScaleStayWhatTheyWere) {
    const StoredSound silence(Sound(100, 0.0f));
    EXPECT_EQ(silence.size(), 100u);
    EXPECT_EQ(silence.peak(), 0.0f);
    EXPECT_EQ(silence.floats(), Sound(100, 0.0f));
    const StoredSound empty{Sound{}};
    EXPECT_EQ(empty.size(), 0u);
    const StoredSound edges(Sound{1.0f, -1.0f, 0.0f, 0.5f});
    EXPECT_EQ(edges[0], 1.0f);
    EXPECT_EQ(edges[1], -1.0f);
    EXPECT_EQ(edges[2], 0.0f);
    EXPECT_NEAR(edges[3], 0.5f, edges.step() / 2);
}

TEST(SoundBank, JinglesAreTheFiveAboutThePlayersGame) {
    int jingles = 0;
    for (Cue cue : allCues()) jingles += isJingle(cue) ? 1 : 0;
    EXPECT_EQ(jingles, 5);
    for (Cue cue : {Cue::LifeLost, Cue::ExtraLife, Cue::LevelCleared, Cue::GameOver, Cue::Congratulation}) {
        EXPECT_TRUE(isJingle(cue)) << game::cueName(cue);
    }
}

// Where each sound goes: its pitch early on against its pitch late, in
// semitones, within the bounds its design asks for.
struct Shape {
    Cue cue;
    double earlyFrom, earlyTo;  // seconds
    double lateFrom, lateTo;
    double least, most;  // semitones from early to late
};

void PrintTo(const Shape& s, std::ostream* os) { *os << game::cueName(s.cue); }

class SoundShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(SoundShapes, MovesInPitchAsDesigned) {
    const Shape& shape = GetParam();
    const Sound s = bank().sound(shape.cue).floats();
    const double early = dominantFrequency(s, shape.earlyFrom, shape.earlyTo);
    const double late = dominantFrequency(s, shape.lateFrom, shape.lateTo);
    const double moved = semitones(early, late);
    EXPECT_GE(moved, shape.least) << early << " Hz to " << late << " Hz";
    EXPECT_LE(moved, shape.most) << early << " Hz to " << late << " Hz";
}

INSTANTIATE_TEST_SUITE_P(
    Cues, SoundShapes,
    ::testing::Values(
        // The paddle's bop drops a little.
        Shape{Cue::Paddle, 0, 0.02, 0.06, 0.09, -9, -1}, Shape{Cue::BallReleased, 0, 0.015, 0.045, 0.06, 3, 10},
        Shape{Cue::BallLost, 0, 0.02, 0.08, 0.11, -18, -6},
        // Wider rises by wide steps, narrower falls by narrow ones.
        Shape{Cue::BonusWider, 0, 0.03, 0.075, 0.11, 7, 14}, Shape{Cue::BonusNarrower, 0, 0.03, 0.075, 0.11, -3, -0.5},
        Shape{Cue::BonusLife, 0, 0.02, 0.08, 0.11, 7, 14}, Shape{Cue::BonusBall, 0, 0.04, 0.06, 0.1, 5, 9},
        // Faster sweeps up, slower down.
        Shape{Cue::BonusFaster, 0, 0.02, 0.08, 0.1, 12, 24}, Shape{Cue::BonusSlower, 0, 0.02, 0.08, 0.1, -24, -12},
        // The warble wavers about one note.
        Shape{Cue::BonusKind, 0, 0.05, 0.05, 0.1, -2, 2},
        // Minor and slow phrases fall, the glad ones rise.
        Shape{Cue::LifeLost, 0, 0.12, 0.4, 0.7, -8, -4}, Shape{Cue::GameOver, 0, 0.25, 1.0, 1.3, -8, -4},
        Shape{Cue::LevelCleared, 0, 0.1, 0.34, 0.45, 11, 13}, Shape{Cue::ExtraLife, 0, 0.06, 0.25, 0.45, 11, 13},
        Shape{Cue::Congratulation, 0, 0.08, 0.8, 1.2, 4, 18}),
    [](const ::testing::TestParamInfo<Shape>& p) { return testing::testName(p.param.cue); });

TEST(SoundShapes, LowSoundsStayLow) {
    EXPECT_LT(dominantFrequency(bank().sound(Cue::BonusFloor).floats(), 0.02, 0.1), 300);
    EXPECT_LT(dominantFrequency(bank().sound(Cue::GameOver).floats(), 0, 1.4), 250);
    EXPECT_LT(dominantFrequency(bank().sound(Cue::Paddle).floats(), 0, 0.1), 320);
    EXPECT_LT(dominantFrequency(bank().sound(Cue::BrickHit).floats(), 0, 0.07), 500);
    EXPECT_GT(dominantFrequency(bank().sound(Cue::BrickBroken).floats(), 0, 0.1), 1000);
}

// Every cue is told apart by ear: no two share the shape of their spectra
// over time (the closest, two rising bonuses, stay under 0.83).
TEST(SoundShapes, NoTwoCuesSoundAlike) {
    const auto cues = allCues();
    std::vector<std::vector<double>> prints;
    for (Cue cue : cues) prints.push_back(testing::fingerprint(bank().sound(cue).floats()));
    for (std::size_t i = 0; i < cues.size(); ++i) {
        for (std::size_t j = i + 1; j < cues.size(); ++j) {
            const double alike = testing::likeness(prints[i], prints[j]);
            EXPECT_LT(alike, 0.9) << game::cueName(cues[i]) << " and " << game::cueName(cues[j]);
        }
    }
}

}  // namespace
}  // namespace vo::sound
