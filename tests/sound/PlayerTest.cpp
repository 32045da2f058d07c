#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <thread>

#include "sound/SdlSoundPlayer.h"
#include "sound/SilentPlayer.h"
#include "tests/sound/PulseServer.h"
#include "tests/sound/SoundMeasures.h"

namespace vo::sound {
namespace {

using game::Cue;
using game::CueAt;
using game::CueList;
using namespace std::chrono_literals;

const SoundBank& bank() {
    static const SoundBank b;
    return b;
}

CueList busyTick(float x) {
    CueList cues;
    for (int i = 0; i < 32; ++i) cues.push_back(CueAt{static_cast<Cue>(i % game::kCueKinds), x});
    return cues;
}

TEST(SilentPlayer, KeepsWhatItWouldHavePlayedAndNothingWhilePausedMutedOrAtNoVolume) {
    SilentPlayer player;
    EXPECT_FALSE(player.working());
    player.play({{Cue::Wall, 1}, {Cue::Paddle, 2}});
    player.setPaused(true);
    player.play({{Cue::BrickHit, 3}});
    player.setPaused(false);
    player.setMuted(true);
    EXPECT_TRUE(player.muted());
    player.play({{Cue::BrickBroken, 4}});
    player.setMuted(false);
    player.setVolume(0);
    player.play({{Cue::LifeLost, 6}});
    player.setVolume(20);
    player.play({{Cue::GameOver, 5}});
    EXPECT_EQ(player.heard(), (CueList{{Cue::Wall, 1}, {Cue::Paddle, 2}, {Cue::GameOver, 5}}));
    player.levelSetUp();
    EXPECT_EQ(player.levelsSetUp(), 1);
}

// An environment variable set for one test, as it was afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Standard error, as the program writes it (at the file descriptor, so
// that what SDL and its drivers write is caught too), for one test.
class StderrCapture {
public:
    StderrCapture() { ::testing::internal::CaptureStderr(); }
    ~StderrCapture() {
        if (!taken_) ::testing::internal::GetCapturedStderr();
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() {
        taken_ = true;
        return ::testing::internal::GetCapturedStderr();
    }

private:
    bool taken_ = false;
};

// What the player sends to the device.
struct Heard {
    std::atomic<int> peakLeft{0};
    std::atomic<int> peakRight{0};
    std::atomic<long long> energyLeft{0};
    std::atomic<long long> energyRight{0};
    std::atomic<long long> frames{0};

    void reset() {
        peakLeft = peakRight = 0;
        energyLeft = energyRight = 0;
        frames = 0;
    }
};

void listen(Heard* heard, std::span<const std::int16_t> s) {
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int l = std::abs(s[i]), r = std::abs(s[i + 1]);
        if (l > heard->peakLeft) heard->peakLeft = l;
        if (r > heard->peakRight) heard->peakRight = r;
        heard->energyLeft += static_cast<long long>(l) * l;
        heard->energyRight += static_cast<long long>(r) * r;
        ++heard->frames;
    }
}

// Waits until the device has mixed at least `frames` more frames.
void letItPlay(const Heard& heard, long long frames) {
    const long long until = heard.frames + frames;
    for (int i = 0; i < 400 && heard.frames < until; ++i) std::this_thread::sleep_for(5ms);
}

// Waits up to `ms` for `done`.
template <typename Done>
bool waitFor(Done done, int ms) {
    for (int i = 0; i < ms / 5 && !done(); ++i) std::this_thread::sleep_for(5ms);
    return done();
}

TEST(SdlSoundPlayer, PlaysThroughADeviceAndSaysNothing) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    StderrCapture capture;
    {
        SdlSoundPlayer player(bank());
        EXPECT_TRUE(player.working());
        EXPECT_EQ(player.searches(), 1);
        EXPECT_FALSE(player.streaming()) << "nothing to play yet: no stream";
        for (int i = 0; i < 100; ++i) player.play(busyTick(static_cast<float>(i * 6)));
        EXPECT_TRUE(waitFor([&] { return player.streaming(); }, 2000));
        player.levelSetUp();  // sound that works is not looked for again
        EXPECT_EQ(player.searches(), 1);
        player.setMuted(true);
        EXPECT_TRUE(player.muted());
        EXPECT_TRUE(player.working());
    }
    EXPECT_EQ(capture.text(), "");
}

// Silence costs nothing: no stream while the game is muted or paused, nor
// once nothing has sounded for a while; the next sound opens one again.
TEST(SdlSoundPlayer, KeepsAStreamOnlyWhileThereIsSomethingToPlay) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSoundPlayer player(bank());
    ASSERT_TRUE(player.working());
    for (const char* silence : {"muted", "paused", "volume 0"}) {
        SCOPED_TRACE(silence);
        const auto silent = [&](bool on) {
            if (std::string(silence) == "muted") player.setMuted(on);
            if (std::string(silence) == "paused") player.setPaused(on);
            if (std::string(silence) == "volume 0") player.setVolume(on ? 0 : 100);
        };
        player.play({{Cue::GameOver, 300}});
        ASSERT_TRUE(waitFor([&] { return player.streaming(); }, 2000));
        silent(true);
        // What sounded fades out, and the stream goes with it, long before
        // the jingle would have ended.
        EXPECT_TRUE(waitFor([&] { return !player.streaming(); }, 500));
        const int opened = player.streamsOpened();
        for (int i = 0; i < 20; ++i) {
            player.play(busyTick(100));
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(player.streaming());
        EXPECT_EQ(player.streamsOpened(), opened) << "no stream for a silent game";
        silent(false);
    }
    // Nothing to play: the stream stays for the next sound a while, then closes.
    player.play({{Cue::Wall, 10}});
    ASSERT_TRUE(waitFor([&] { return player.streaming(); }, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(SdlSoundPlayer::kHoldMs / 2));
    EXPECT_TRUE(player.streaming()) << "held for the next sound";
    EXPECT_TRUE(waitFor([&] { return !player.streaming(); }, SdlSoundPlayer::kHoldMs + 1000));
    EXPECT_TRUE(player.working()) << "silent, not gone";
    player.play({{Cue::Wall, 10}});
    EXPECT_TRUE(waitFor([&] { return player.streaming(); }, 2000));
}

TEST(SdlSoundPlayer, WithoutAServerSaysSoOnceAndPlaysOnSilently) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    const ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/velmora-test");
    StderrCapture capture;
    {
        std::optional<SdlSoundPlayer> player;
        ASSERT_NO_THROW(player.emplace(bank()));
        // SDL finds no server when it starts, or at the latest when the
        // first sound wants a stream.
        player->play(busyTick(100));
        EXPECT_TRUE(waitFor([&] { return !player->working(); }, 3000));
        // Playing never tries the device again: a busy game stays cheap.
        for (int i = 0; i < 1000; ++i) player->play(busyTick(100));
        // Nor does a pause and its end.
        player->setPaused(true);
        player->setPaused(false);
        EXPECT_EQ(player->searches(), 1);
        // Each level set up looks once more, and says nothing more.
        for (int level = 0; level < 3; ++level) player->levelSetUp();
        EXPECT_EQ(player->searches(), 4);
        EXPECT_FALSE(player->working());
    }
    const std::string said = capture.text();
    EXPECT_TRUE(std::regex_match(said, std::regex("velmora: no sound: [^\n]+; playing on silently\n"))) << said;
}

TEST(SdlSoundPlayer, OnlyItsOwnLineReachesStandardErrorWhateverTheDriver) {
    // ALSA has much to say on a machine without a sound card; the player
    // keeps it quiet. With a card, it plays and says nothing.
    const ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    StderrCapture capture;
    bool working = false;
    {
        SdlSoundPlayer player(bank());
        player.levelSetUp();
        player.play(busyTick(1));
        std::this_thread::sleep_for(300ms);  // a stream opened, or tried
        working = player.working();
    }
    const std::string said = capture.text();
    if (working) {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_TRUE(std::regex_match(said, std::regex("velmora: no sound: [^\n]+; playing on silently\n"))) << said;
    }
}

class SdlMix : public ::testing::Test {
protected:
    void SetUp() override {
        player_.emplace(bank());
        ASSERT_TRUE(player_->working());
        player_->setListener([this](std::span<const std::int16_t> s) { listen(&heard_, s); });
    }
    void TearDown() override { player_.reset(); }

    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    std::optional<SdlSoundPlayer> player_;
    Heard heard_;
};

TEST_F(SdlMix, NeverPassesMinus1dBFSAndStandsWhereTheCuesAre) {
    // The loudest sound, again and again at the left edge, with the other
    // short sounds there too: every short slot busy with it whenever it can be.
    Cue loudest = Cue::Wall;
    for (int k = 0; k < game::kCueKinds; ++k) {
        if (bank().sound(static_cast<Cue>(k)).peak() > bank().sound(loudest).peak()) loudest = static_cast<Cue>(k);
    }
    for (int tick = 0; tick < 60; ++tick) {
        CueList cues(32, CueAt{loudest, 0});
        for (int k = 0; k < game::kCueKinds; ++k) {
            if (!isJingle(static_cast<Cue>(k))) cues.push_back(CueAt{static_cast<Cue>(k), 0});
        }
        player_->play(cues);
        std::this_thread::sleep_for(3ms);
    }
    letItPlay(heard_, 4 * SdlSoundPlayer::kBufferFrames);
    const int ceiling = static_cast<int>(std::pow(10.0, -1.0 / 20) * 32768);
    EXPECT_LE(heard_.peakLeft, ceiling);
    EXPECT_LE(heard_.peakRight, ceiling);
    EXPECT_GT(heard_.peakLeft, 0);
    EXPECT_GT(heard_.energyLeft, 10 * heard_.energyRight);
}

TEST_F(SdlMix, APausedOrMutedGameIsSilent) {
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "paused");
        const auto silence = [&](bool on) { mute ? player_->setMuted(on) : player_->setPaused(on); };
        player_->play({{Cue::GameOver, 630}});
        letItPlay(heard_, SdlSoundPlayer::kBufferFrames);
        silence(true);
        // What sounded fades out and its stream closes; after that, with
        // every tick still played, not a sample is heard.
        ASSERT_TRUE(waitFor([&] { return !player_->streaming(); }, 500));
        heard_.reset();
        for (int i = 0; i < 20; ++i) {
            player_->play(busyTick(630));
            std::this_thread::sleep_for(2ms);
        }
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(heard_.peakLeft + heard_.peakRight, 0);
        // Back in the game, it is heard again, on the right.
        silence(false);
        heard_.reset();
        player_->play({{Cue::BrickBroken, 630}});
        letItPlay(heard_, 4 * SdlSoundPlayer::kBufferFrames);
        EXPECT_GT(heard_.peakRight, heard_.peakLeft);
    }
}

TEST(SdlSoundPlayer, FallsSilentWhenTheServerGoesAwayAndFindsItAgainAtALevelSetUp) {
    testing::PulseServer server;
    if (!server.start()) GTEST_SKIP() << "no PulseAudio server could be started here";
    const ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    const ScopedEnv address("PULSE_SERVER", server.address().c_str());
    StderrCapture capture;
    {
        SdlSoundPlayer player(bank());
        ASSERT_TRUE(player.working());

        // What the server has of the game's: its streams, with their names.
        const bool canAsk = ::access("/usr/bin/pactl", X_OK) == 0;
        const auto streams = [&] {
            std::string listed;
            const std::string pactl = "PULSE_SERVER=" + server.address() + " pactl list sink-inputs 2>/dev/null";
            if (FILE* p = ::popen(pactl.c_str(), "r")) {
                char line[512];
                while (std::fgets(line, sizeof line, p)) listed += line;
                ::pclose(p);
            }
            return listed;
        };
        if (canAsk) {
            EXPECT_EQ(streams(), "") << "nothing played yet: no stream";
        }
        player.play({{Cue::LevelCleared, 315}});
        ASSERT_TRUE(waitFor([&] { return player.streaming(); }, 3000));
        if (canAsk) {
            // The server knows the game by its name, its icon and its role.
            const std::string listed = streams();
            EXPECT_NE(listed.find("application.name = \"Velmora Ostrany\""), std::string::npos) << listed;
            EXPECT_NE(listed.find("media.name = \"Velmora Ostrany\""), std::string::npos) << listed;
            EXPECT_NE(listed.find("application.icon_name = \"velmora\""), std::string::npos) << listed;
            EXPECT_NE(listed.find("media.role = \"game\""), std::string::npos) << listed;
        }
        // Muted, the game keeps no stream at the server, whatever it plays.
        // (Closing one waits for SDL's audio thread, which waits for the
        // server: the test's null sink keeps most of a second in hand.)
        player.setMuted(true);
        EXPECT_TRUE(waitFor([&] { return !player.streaming(); }, 3000));
        for (int i = 0; i < 10; ++i) player.play(busyTick(1));
        std::this_thread::sleep_for(100ms);
        if (canAsk) {
            EXPECT_EQ(streams(), "") << "muted: no stream";
        }
        player.setMuted(false);
        player.play({{Cue::LevelCleared, 315}});
        ASSERT_TRUE(waitFor([&] { return player.streaming(); }, 3000));

        server.stop();
        for (int i = 0; i < 500 && player.working(); ++i) {
            player.play({{Cue::Wall, 1}});
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_FALSE(player.working());
        const int searches = player.searches();
        player.play(busyTick(1));
        player.setPaused(true);
        player.setPaused(false);
        EXPECT_EQ(player.searches(), searches) << "a resume looks for nothing";

        ASSERT_TRUE(server.start());
        player.levelSetUp();
        EXPECT_TRUE(player.working());
        EXPECT_EQ(player.searches(), searches + 1);
        player.play(busyTick(1));
        EXPECT_TRUE(waitFor([&] { return player.streaming(); }, 2000));
    }
    const std::string said = capture.text();
    EXPECT_EQ(said, "velmora: no sound: the sound device went away; playing on silently\n");
}

}  // namespace
}  // namespace vo::sound
