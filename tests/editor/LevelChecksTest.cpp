// The editor's checks: the twin measure as the set's check makes it, and the
// playtest's verdict on a level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editor/model/Editing.h"
#include "editor/model/LevelChecks.h"
#include "levels/source/LevelSet.h"

namespace vo::editor {
namespace {

// Runs the editor's checks on the game's own levels and on one fixture level, and compares their
// verdicts with known answers. The twin tests hand checkTwins a whole set and an index from 0, and
// measure the answer against levels::nearestTwins. The playtest tests hand checkPlaytest one
// level, a seed count, a tick limit and an atomic flag, which cancels the run when true. Levels
// are loaded afresh in the tests that use them, so an edit stays within its test.
std::vector<levels::LevelSource> gameSet() {
    std::vector<levels::LevelSource> set;
    for (auto& level : levels::readSourceDir(VELMORA_TEST_SOURCES_DIR)) set.push_back(level.source);
    return set;
}

levels::LevelSource unclearable() {
    std::ifstream in(std::string(VELMORA_TEST_LEVELS_DATA) + "/unclearable.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return levels::parseLevelSource(text.str(), "unclearable.txt");
}

TEST(TwinCheck, EachLevelsTwinIsTheOneTheSetsCheckFinds) {
    const std::vector<levels::LevelSource> set = gameSet();
    std::vector<levels::LevelData> layouts;
    // The layouts keep the order of the set, so entry i of the nearestTwins result and
    // checkTwins(set, i) speak of the same level.
    for (const auto& level : set) layouts.push_back(level.data);
    const std::vector<levels::Twin> all = levels::nearestTwins(layouts);
    for (int i = 0; i < static_cast<int>(set.size()); ++i) {
        const TwinCheck check = checkTwins(set, i);
        EXPECT_EQ(check.nearest.twin, all[static_cast<std::size_t>(i)].twin) << "level " << i + 1;
        EXPECT_EQ(check.nearest.similarity, all[static_cast<std::size_t>(i)].similarity) << "level " << i + 1;
        // The limit itself counts as too close: a similarity equal to kTwinLimit sets the flag.
        EXPECT_EQ(check.tooClose, check.nearest.similarity >= levels::kTwinLimit);
    }
}

TEST(TwinCheck, ACopiedOrMirroredLevelIsFlaggedAsTooClose) {
    std::vector<levels::LevelSource> set = gameSet();
    set[40] = set[10];
    // Only the copy at index 40 is mirrored; index 10 keeps the original for the check to find,
    // and the pair must still measure a full 1.0.
    mirror(set[40]);
    const TwinCheck check = checkTwins(set, 40);
    EXPECT_EQ(check.nearest.twin, 10);
    EXPECT_DOUBLE_EQ(check.nearest.similarity, 1.0);
    EXPECT_TRUE(check.tooClose);
    // A set of one level has nothing to compare with, and -1 stands for no twin.
    EXPECT_EQ(checkTwins({set[3]}, 0).nearest.twin, -1);
}

TEST(PlaytestCheck, ALevelThePerfectPlayerCannotClearIsFlagged) {
    const std::atomic<bool> go{false};
    const CheckOptions options{.seeds = 2, .tickLimit = 2000};
    const PlaytestCheck stuck = checkPlaytest(unclearable(), options, go);
    EXPECT_EQ(stuck.perfect.runs, 2);
    EXPECT_EQ(stuck.human.runs, 2);
    EXPECT_EQ(stuck.perfect.clears, 0);
    EXPECT_TRUE(stuck.unclearable);

    // This level has to be cleared, so it gets 60000 ticks instead of 2000. The median counts
    // clearing runs only and would stay 0 without a clear.
    const PlaytestCheck first = checkPlaytest(gameSet().front(), {.seeds = 2, .tickLimit = 60000}, go);
    EXPECT_EQ(first.perfect.clears, 2);
    EXPECT_GT(first.perfect.medianTicks, 0);
    EXPECT_FALSE(first.unclearable);
}

TEST(PlaytestCheck, ALevelWithNothingToBreakEndsAtOnceAndIsNotPlayed) {
    levels::LevelSource empty = gameSet().front();
    eraseRect(empty, {{0, 0}, {41, 31}});
    levels::LevelSource invisibleOnly = empty;
    // Invisible bricks do not have to be broken, so a level of nothing else must count as having
    // nothing to break.
    fillRect(invisibleOnly, {{0, 0}, {41, 3}}, Brick{5, 3, 0, true});
    levels::LevelSource oneBrick = invisibleOnly;
    // Painted onto the invisible-only level, so this one visible brick is all that turns the
    // answer to false.
    paint(oneBrick, {20, 10}, Brick{64});
    const struct {
        const char* what;
        const levels::LevelSource& level;
        bool endsAtOnce;
    } cases[] = {
        {"empty", empty, true}, {"invisible bricks only", invisibleOnly, true}, {"one brick", oneBrick, false}};
    const std::atomic<bool> go{false};
    for (const auto& c : cases) {
        EXPECT_EQ(endsAtOnce(c.level.data), c.endsAtOnce) << c.what;
        const PlaytestCheck check = checkPlaytest(c.level, {.seeds = 1, .tickLimit = 3000}, go);
        EXPECT_EQ(check.endsAtOnce, c.endsAtOnce) << c.what;
        EXPECT_EQ(check.perfect.runs, c.endsAtOnce ? 0 : 1) << c.what;
        if (c.endsAtOnce) {
            // Zero runs also means zero clears, which must not be read as an unclearable level.
            EXPECT_FALSE(check.unclearable || check.quick) << c.what;
        }
    }
}

// The game's level 1 has three rows and extra-ball bonuses. The perfect
// player follows one ball at a time and lets the others fall: those balls
// cost no spare ball, and the figure the editor shows counts spare balls.
TEST(PlaytestCheck, ThePerfectPlayerLosesNoSpareBallOnTheFirstLevel) {
    const std::atomic<bool> go{false};
    const PlaytestCheck first = checkPlaytest(gameSet().front(), {.seeds = 3, .tickLimit = 60000}, go);
    EXPECT_EQ(first.perfect.clears, 3);
    EXPECT_EQ(first.perfect.spareBallsLost, 0.0);
    // The figure is an average per run, so one ball lost in any of the three runs lifts it above
    // 0.
    EXPECT_GT(first.perfect.ballsLost, 0.0) << "the balls of a multi-ball that fell beside others";
    EXPECT_FALSE(first.quick);
}

TEST(PlaytestCheck, ACancelledPlaytestGivesNoVerdict) {
    const std::atomic<bool> stop{true};
    const PlaytestCheck check = checkPlaytest(unclearable(), {.seeds = 3, .tickLimit = 2000}, stop);
    EXPECT_TRUE(check.cancelled);
    EXPECT_EQ(check.perfect.runs, 0);
    // The same level is flagged when its playtest may finish; zero clears after a cancel prove
    // nothing.
    EXPECT_FALSE(check.unclearable);
}

TEST(PlaytestCheck, FiguresAreOverAllRunsAndTicksOverTheClearingOnes) {
    std::vector<levels::PlaytestRun> runs(4);
    runs[0] = {.seed = 1, .cleared = true, .ticks = 300, .ballsLost = 1, .lastBallsLost = 1};
    runs[1] = {.seed = 2, .cleared = false, .ticks = 9000, .ballsLost = 5, .lastBallsLost = 3};
    runs[2] = {.seed = 3, .cleared = true, .ticks = 100, .ballsLost = 0};
    runs[3] = {.seed = 4, .cleared = true, .ticks = 200, .ballsLost = 2};
    const PlayerFigures f = figuresOf(runs);
    EXPECT_EQ(f.runs, 4);
    EXPECT_EQ(f.clears, 3);
    // The clearing runs took 300, 100 and 200 ticks, so the middle one is 200; the 9000 of the
    // failed run is left out.
    EXPECT_EQ(f.medianTicks, 200);
    // All four runs count here: (1 + 5 + 0 + 2) / 4 = 2.0. The spare balls come from
    // lastBallsLost, unset and so 0 in the last two runs: (1 + 3) / 4 = 1.0.
    EXPECT_DOUBLE_EQ(f.ballsLost, 2.0);
    EXPECT_DOUBLE_EQ(f.spareBallsLost, 1.0);
    EXPECT_EQ(figuresOf({}).medianTicks, 0);
}

}  // namespace
}  // namespace vo::editor
