// The window's replay: the recording's inputs step by step, as velmora-sim
// runs them, up to the recording's end and no further.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/ReplayDriver.h"
#include "game/Game.h"
#include "game/SilentHost.h"
#include "replay/Recording.h"
#include "replay/ReplayRunner.h"

namespace vo::app {
namespace {

using replay::EventKind;

// A game folder of its own with the game's levels, so that no run sees the
// score file of another.
struct GameFolder {
    QTemporaryDir dir;
    GameFolder() { QFile::copy(VELMORA_TEST_LEVEL_FILE, dir.filePath("VO.lev")); }
    [[nodiscard]] std::string path() const { return dir.path().toStdString() + "/"; }
};

TEST(ReplayDriverTest, PlaysTheRecordingWithItsSeedAndStopsAtItsEnd) {
    replay::Recording recording;
    recording.seed = 424242;
    recording.name = "Anna";
    // The Demo draws its levels from the seed: a replay without it goes elsewhere.
    recording.events = {
        {1, EventKind::Demo, 0}, {40, EventKind::Mouse, 200}, {90, EventKind::Right, 0}, {95, EventKind::Left, 0}};
    recording.end.step = 150;

    GameFolder expectedFolder;
    game::SilentHost expectedHost("Anna");
    game::Game expected(expectedHost, expectedFolder.path(), recording.seed);
    expected.start();
    replay::StepRunner runner(recording.events);
    for (long long step = 1; step <= recording.end.step; ++step) runner.runStep(expected, step);

    GameFolder folder;
    game::SilentHost host("Someone else");
    game::Game game(host, folder.path());
    ReplayDriver replay(game, recording);
    EXPECT_EQ(replay.name(), "Anna") << "the recorded answer to the name question";
    game.start();
    long long steps = 0;
    while (!replay.ended() && steps <= recording.end.step) {
        replay.step();
        ++steps;
    }
    EXPECT_EQ(steps, recording.end.step);
    EXPECT_EQ(replay::stateCrc(game.state()), replay::stateCrc(expected.state()));

    for (int i = 0; i < 20; ++i) replay.step();
    EXPECT_TRUE(replay.ended());
    EXPECT_EQ(replay::stateCrc(game.state()), replay::stateCrc(expected.state())) << "no step after the end";
}

}  // namespace
}  // namespace vo::app
