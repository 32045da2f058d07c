#include <gtest/gtest.h>

#include <numeric>

#include "sound/Tone.h"

namespace vo::sound {
namespace {

double meanOf(const Sound& s) { return std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size()); }

TEST(Finish, TakesOutAnOffsetAndLeavesSilentEnds) {
    // A sound that is nothing but offset: the worst case for the finish.
    for (std::size_t frames : {3u, 100u, 4801u}) {
        Sound s(frames, 0.5f);
        finish(s);
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        EXPECT_NEAR(meanOf(s), 0.0, 1e-6) << frames << " frames";
    }
    Sound tiny(2, 0.5f);
    finish(tiny);
    EXPECT_EQ(tiny, Sound(2, 0.0f));
}

TEST(AddTone, StopsAtTheSoundsEndAndLeavesOutPartialsTooHigh) {
    Sound s(static_cast<std::size_t>(framesOf(0.01)), 0.0f);
    // Starts inside, would last past the end: cut, nothing written beyond.
    addTone(s, Tone{0.005, 0.1, 1000, 1000}, std::array{Partial{1, 1, 1}});
    EXPECT_EQ(s.size(), static_cast<std::size_t>(framesOf(0.01)));
    EXPECT_EQ(peakOf(std::span(s).first(static_cast<std::size_t>(framesOf(0.005)))), 0.0f);
    EXPECT_GT(peakOf(s), 0.0f);

    // A partial above the limit for 48 kHz adds nothing.
    Sound high(480, 0.0f);
    addTone(high, Tone{0, 0.01, 1000, 1000}, std::array{Partial{30, 1, 1}});
    EXPECT_EQ(peakOf(high), 0.0f);

    // A tone that starts past the end adds nothing.
    Sound late(480, 0.0f);
    addTone(late, Tone{1, 0.01, 1000, 1000}, std::array{Partial{1, 1, 1}});
    EXPECT_EQ(peakOf(late), 0.0f);
}

TEST(Noise, IsTheSameForTheSameSeedAndSpreadEvenly) {
    Noise a(7), b(7), c(8);
    double sum = 0;
    bool differs = false;
    for (int i = 0; i < 100'000; ++i) {
        const float x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        sum += x;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 100'000, 0.0, 0.01);
    // A zero seed would stick at zero: it is taken as another.
    Noise zero(0);
    EXPECT_NE(zero.next(), zero.next());
}

TEST(ScaleToLoudness, ReachesTheLoudnessUnlessThePeakWouldPassItsCeiling) {
    Sound sine(4800);
    addTone(sine, Tone{0, 0.1, 500, 500, 1, 0.001, 0.001}, std::array{Partial{1, 1, 100}});
    scaleToLoudness(sine, 0.25, 1.0);
    EXPECT_NEAR(loudnessOf(sine), 0.25, 1e-4);

    // A click: one loud sample. Its loudness cannot be reached within the ceiling.
    Sound click(4800, 0.0f);
    click[100] = 0.1f;
    scaleToLoudness(click, 0.25, 1.0);
    EXPECT_FLOAT_EQ(peakOf(click), 1.0f);
    EXPECT_LT(loudnessOf(click), 0.25);

    Sound silence(100, 0.0f);
    scaleToLoudness(silence, 0.25, 1.0);
    EXPECT_EQ(peakOf(silence), 0.0f);
}

}  // namespace
}  // namespace vo::sound
