// The window's replay: the recording's inputs step by step, as velmora-sim
// runs them, up to the recording's end and no further.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <string>

#include "app/ReplayDriver.h"
#include "game/Game.h"
#include "game/SilentHost.h"
#include "replay/Recording.h"
#include "replay/ReplayRunner.h"
#include "tests/app/AppTestSupport.h"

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

// A replay in the window, watched: the time before the first ball is not
// shown, the keys show it faster, slower and paused, and it ends on the same
// state the recording's steps give at the game's own pace.
TEST(ReplayInTheWindowTest, SkipsToPlayGoesFasterSlowerPausesAndEndsTheSame) {
    replay::Recording recording;
    recording.seed = 99;
    recording.name = "Anna";
    recording.events = {{3, EventKind::Mouse, 600}, {150, EventKind::Championship, 0}, {400, EventKind::Mouse, 323},
                        {420, EventKind::Left, 0},  {700, EventKind::Mouse, 200},      {900, EventKind::Right, 0}};
    recording.end.step = 1000;

    GameFolder expectedFolder;
    game::SilentHost expectedHost("Anna");
    game::Game expected(expectedHost, expectedFolder.path(), recording.seed);
    expected.start();
    replay::StepRunner runner(recording.events);
    for (long long step = 1; step <= recording.end.step; ++step) runner.runStep(expected, step);

    testing::WindowFixture f;
    f.window->showRecording(recording, "game.vorec");
    f.window->show();
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    QTest::qWait(30);
    const game::GameState& s = f.window->game().state();
    EXPECT_TRUE(s.timerEnabled) << "419 idle steps run at once: play is under way";
    EXPECT_LE(s.tickCount, 3);
    EXPECT_EQ(s.modeLights, (std::array<bool, 3>{true, false, false}));

    const QString caption = f.window->windowTitle();
    EXPECT_TRUE(caption.endsWith("replay of game.vorec"));
    for (int k = 0; k < 4; ++k) QTest::keyClick(f.window.get(), Qt::Key_Plus);
    EXPECT_EQ(f.window->replaySpeed(), 8) << "x8 at most";
    EXPECT_TRUE(f.window->windowTitle().endsWith("replay of game.vorec (x8)"));
    QTest::keyClick(f.window.get(), Qt::Key_Left);
    EXPECT_EQ(f.window->replaySpeed(), 4);
    const int ticksAt4 = s.tickCount;
    QTest::qWait(200);
    EXPECT_GE(s.tickCount - ticksAt4, 12) << "four steps a firing";

    QTest::keyClick(f.window.get(), Qt::Key_Space);
    EXPECT_TRUE(f.window->replayPaused());
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::Paused);
    EXPECT_TRUE(f.window->windowTitle().endsWith("(paused)"));
    const int pausedAt = s.tickCount;
    QTest::qWait(150);
    EXPECT_EQ(s.tickCount, pausedAt) << "paused, no step runs";
    QTest::keyClick(f.window.get(), Qt::Key_P);
    EXPECT_FALSE(f.window->replayPaused());
    EXPECT_EQ(f.window->banner(), MainWindow::Banner::None);
    for (int k = 0; k < 4; ++k) QTest::keyClick(f.window.get(), Qt::Key_Minus);
    EXPECT_EQ(f.window->replaySpeed(), 1) << "x1 at least";
    EXPECT_EQ(f.window->windowTitle(), caption);
    QTest::keyClick(f.window.get(), Qt::Key_Equal);
    QTest::keyClick(f.window.get(), Qt::Key_Right);

    for (int i = 0; i < 400 && !f.window->replayEnded(); ++i) QTest::qWait(20);
    ASSERT_TRUE(f.window->replayEnded());
    EXPECT_EQ(replay::stateCrc(s), replay::stateCrc(expected.state())) << "the same steps at any speed";
    EXPECT_TRUE(f.window->windowTitle().endsWith("(ended)"));
}

}  // namespace
}  // namespace vo::app
