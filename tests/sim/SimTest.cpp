/*
 * Checks the simulation from inside, through the script parser, the trace formatters and
 * runSimulation, and from outside, by running the program and reading its exit status and output.
 * The SimRun fixture gives its tests a temporary folder with the fixture levels as VO.lev. Tests
 * of the program meet it only through files and its output: they write sets, scripts and score
 * files first, run it, then read back what it left. Where a running game is needed, the test
 * process takes the score lock itself and keeps the lock object alive across the run that should
 * be refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "display/ImageFiles.h"
#include "game/Cue.h"
#include "replay/InputScript.h"
#include "scores/LevelSetScores.h"
#include "scores/ScoreLock.h"
#include "tests/common/TempFolder.h"
#include "tests/sim/FixtureLevels.h"
#include "tests/sim/RunSim.h"
#include "tools/sim/Simulation.h"

namespace vo::sim {
namespace {

using replay::EventKind;
using replay::parseInputScript;
using replay::ScriptError;

namespace fs = std::filesystem;

// Carriage returns, tabs, leading blanks and comments add no events, so ten remain: index 3 is the
// mouse event of step 5 and index 9 the middle one. Several events may share a step.
TEST(InputScriptTest, ReadsEventsAndSkipsBlankAndCommentLines) {
    const auto events = parseInputScript(
        "# a game\n\n1 mouse 300\r\n1 left\n  2\tright\n5 mouse -10000\n5 championship\n6 free\n"
        "6 demo\n7 up\n7 down\n9 middle\n   # indented comment\n");
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[0].kind, EventKind::Mouse);
    EXPECT_EQ(events[0].value, 300);
    EXPECT_EQ(events[2].kind, EventKind::Right);
    EXPECT_EQ(events[2].step, 2);
    EXPECT_EQ(events[3].value, -10000);
    EXPECT_EQ(events[9].kind, EventKind::Middle);
}

// Each case pairs a script with a piece of the message it must cause. Together they fix the rules:
// steps start at 1 and never go back, event names are lower case, mouse needs exactly one whole
// number, and 10001 is already out of range.
TEST(InputScriptTest, RejectsUnusableLinesNamingThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 left", "line 1"},           {"x left", "line 1"},         {"1 jump", "unknown event"},
        {"1 mouse", "line 1"},          {"1 mouse 10001", "line 1"},  {"1 mouse 3.5", "line 1"},
        {"1 left 3", "takes no value"}, {"2 left\n1 left", "line 2"}, {"1", "no event"},
        {"1 LEFT", "unknown event"},    {"-1 left", "line 1"},        {"1 mouse 1 2", "line 1"},
    };
    for (const auto& [script, expected] : cases) {
        try {
            (void)parseInputScript(script);
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(TraceFormatTest, TextsAndNumbers) {
    EXPECT_EQ(jsonText("Mister X"), "\"Mister X\"");
    EXPECT_EQ(jsonText("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(jsonText(std::string("\r\x01\x7f\xe9", 4)), "\"\\u000d\\u0001\\u007f\\u00e9\"");
    EXPECT_EQ(jsonNumber(310), "310");
    EXPECT_EQ(jsonNumber(-1), "-1");
    EXPECT_EQ(jsonNumber(310.5f), "310.5");
    // The text for 0.1f is left open; it only has to read back as the same float.
    EXPECT_EQ(std::stof(jsonNumber(0.1f)), 0.1f);
}

// GoogleTest builds a new fixture object for each test, so no test sees the score files or traces
// of another.
class SimRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        testing::writeFixtureLevels((dir_ / "VO.lev").string());
    }

    // Plays one game in process and returns its trace. Score rows left by an earlier run in the
    // same test would appear in the trace's end line, so score.vo2 is removed first; otherwise two
    // equal runs could give different texts.
    std::string run(std::uint32_t seed, long long steps, const std::string& script, std::ostream* cues = nullptr) {
        fs::remove(dir_ / "score.vo2");
        std::ostringstream trace;
        SimOptions o;
        o.dir = dir_.string();
        o.seed = seed;
        o.steps = steps;
        o.events = parseInputScript(script);
        o.trace = &trace;
        o.cues = cues;
        runSimulation(o);
        return trace.str();
    }
    vo::test::TempFolder folder_{"sim"};
    fs::path dir_;
};

TEST_F(SimRun, SameSeedAndScriptGiveTheSameTraceAndAnotherSeedAnother) {
    const std::string script = "1 demo\n";
    const std::string a = run(42, 3000, script);
    const std::string b = run(42, 3000, script);
    const std::string c = run(43, 3000, script);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // One line for each of the 3000 steps and the end line make at least 3001.
    EXPECT_GT(std::count(a.begin(), a.end(), '\n'), 3000);
}

TEST_F(SimRun, TraceLinesCarryTheirKeysInOrder) {
    const std::string trace = run(1, 3, "1 mouse 100\n1 left\n");
    std::istringstream in(trace);
    std::string first;
    std::getline(in, first);
    // rfind with position 0 matches only at the very start, so this is a "starts with" test and
    // also fixes the order of these leading keys.
    EXPECT_EQ(first.rfind("{\"step\": 1, \"tick\": 1, \"level\": 1, \"score\": 0, \"lives\": 2, ", 0), 0u) << first;
    for (const char* key :
         {"\"bricksLeft\"", "\"ballsInPlay\"", "\"brickBonus\": 21", "\"bannerTicks\"", "\"bannerVisible\": false",
          "\"floorActive\"", "\"floorTicks\"", "\"paddleWidth\"", "\"paddle\": [68, 504, 131, 523]", "\"timer\": true",
          "\"cursorHidden\": true", "\"demo\": false", "\"brickMap\"", "\"hitMap\"", "\"balls\": [[1, 1, "}) {
        EXPECT_NE(first.find(key), std::string::npos) << key << " in " << first;
    }
    // The last opening brace starts the end line, which holds as long as that line contains no
    // nested object.
    const std::string last = trace.substr(trace.rfind('{'));
    EXPECT_EQ(
        last.rfind("{\"end\": true, \"step\": 3, \"playerName\": \"Mister X\", \"bestLevel\": 1, \"scores\": [", 0), 0u)
        << last;
}

// --cues writes what the player would hear, step by step, and changes
// nothing else of the run.
TEST_F(SimRun, CuesAreWrittenBesideTheTraceWithoutChangingIt) {
    const std::string script = "1 demo\n";
    std::ostringstream cues;
    const std::string withCues = run(42, 3000, script, &cues);
    // The second run passes no cue stream; everything else is equal, so any difference would come
    // from writing the cues.
    EXPECT_EQ(withCues, run(42, 3000, script));
    std::istringstream in(cues.str());
    std::string line;
    long long lastStep = 0;
    std::map<std::string, int> seen;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line);
        ASSERT_EQ(j.size(), 3u) << line;
        const long long step = j.at("step").get<long long>();
        // Equal steps are allowed, because one step can cause several cues.
        EXPECT_GE(step, lastStep) << line;
        lastStep = step;
        const auto name = j.at("cue").get<std::string>();
        EXPECT_TRUE(game::cueNamed(name)) << line;
        // A cue may lie up to 20 outside the playfield on either side.
        const double x = j.at("x").get<double>();
        EXPECT_GE(x, -20) << line;
        EXPECT_LE(x, kPlayfieldWidth + 20) << line;
        ++seen[name];
    }
    // A Demo of 3000 steps bounces off walls and the paddle and breaks bricks.
    for (const char* name : {"wall", "paddle", "brick-broken"}) EXPECT_GT(seen[name], 0) << name;
    // Parsing loses the order in which the keys were written, so the raw text is checked for its
    // first key.
    EXPECT_EQ(cues.str().rfind("{\"step\": ", 0), 0u) << "keys in order: step, cue, x";
}

TEST_F(SimRun, NoTickWhileTheTimerIsStopped) {
    const std::string trace = run(1, 50, "10 left\n20 right\n");
    // The left event starts the timer in step 10 and the right event stops it in step 20. Steps 10
    // to 19 give ten lines, the end line is one more, and the other 40 steps write nothing.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 10 + 1);
}

TEST_F(SimRun, ErrorBoxesAreTraced) {
    // SetUp has already written the levels, so they are taken away again. With 0 steps to play,
    // the error belongs to the start and is traced as step 0.
    fs::remove(dir_ / "VO.lev");
    const std::string trace = run(1, 0, "");
    EXPECT_NE(trace.find("{\"step\": 0, \"error\": \"File not found.\"}"), std::string::npos) << trace;
}

// The player is told of a damaged score file twice, in this order: what is
// wrong with it, then where its rows were kept.
TEST_F(SimRun, DamagedScoreFileTellsTheErrorThenWhereItWasKept) {
    // A row is a name padded to 16 characters followed by eight digits. "bad line" has only 8
    // characters, so nothing stands where the number belongs, and the expected error quotes an
    // empty text.
    const std::string damaged = "Anna            00000003\r\nbad line\r\n";
    std::ostringstream trace;
    {
        std::ofstream out(dir_ / "score.vo2", std::ios::binary);
        out << damaged;
    }
    // The options are filled in here because run() would delete the damaged score.vo2 before
    // playing.
    SimOptions o;
    o.dir = dir_.string();
    o.seed = 1;
    o.trace = &trace;
    runSimulation(o);
    const std::string text = trace.str();
    const std::string error = "{\"step\": 0, \"error\": \"'' is not a valid integer value.\"}\n";
    const std::string message = "{\"step\": 0, \"message\": \"The damaged score file was kept as score.vo2.bak.\"}\n";
    // Joining the two lines and matching at position 0 proves that they open the trace, in this
    // order and with nothing between them.
    EXPECT_EQ(text.rfind(error + message, 0), 0u) << text;
}

// Another set's damaged score file is kept aside under its own name, and the
// message says that name; score.vo2 is not touched.
TEST_F(SimRun, DamagedScoreFileOfAnotherSetIsKeptUnderItsOwnName) {
    const std::string damaged = "Anna            00000003\r\nbad line\r\n";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the simulation reads it.
    std::ofstream(dir_ / "score-caves.vo2", std::ios::binary) << damaged;
    std::ostringstream trace;
    SimOptions o;
    o.dir = dir_.string();
    // The levels are the folder's own; the score file name alone makes this another set.
    o.levelFile = (dir_ / "VO.lev").string();
    o.scoreFileName = "score-caves.vo2";
    o.seed = 1;
    o.trace = &trace;
    runSimulation(o);
    const std::string message =
        "{\"step\": 0, \"message\": \"The damaged score file was kept as score-caves.vo2.bak.\"}\n";
    EXPECT_NE(trace.str().find(message), std::string::npos) << trace.str();
    std::ifstream kept(dir_ / "score-caves.vo2.bak", std::ios::binary);
    // The kept file must match byte for byte, line ends included, hence the binary streams.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    EXPECT_FALSE(fs::exists(dir_ / "score.vo2"));
    EXPECT_FALSE(fs::exists(dir_ / "score.vo2.bak"));
}

// The program itself: exit status 2 and a message for what cannot be used.
TEST(SimProgram, UnusableCommandLinesAndScriptsExitWithTwo) {
    const vo::test::TempFolder folder("sim-bad");
    const fs::path script = folder / "bad.txt";
    {
        std::ofstream out(script);
        out << "1 left\n# fine\n3 fly\n";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"--input " + script.string(), "line 3"},
        {"--seed 4294967296", "--seed"},
        {"--steps -1", "--steps"},
        {"--frame x:y.png", "--frame"},
        {"--bogus", "bogus"},
    };
    for (const auto& [args, expected] : cases) {
        // The folder does not exist either, yet the output has to name the unusable argument.
        const vo::sim::test::SimRunResult run = vo::sim::test::runSimProgram("--dir /nonexistent " + args);
        ASSERT_NE(run.status, -1);
        EXPECT_EQ(run.status, 2) << args << ": " << run.output;
        EXPECT_NE(run.output.find(expected), std::string::npos) << args << ": " << run.output;
    }
}

// With a game running on the folder's score file, nothing runs and no file is
// touched; the message names the running game.
TEST_F(SimRun, ScoreFileHeldByARunningGameExitsWithThree) {
    const std::string scoreFile = (dir_ / "score.vo2").string();
    // This process holds the lock, which is why the program's message must carry getpid().
    const scores::ScoreLock running = scores::ScoreLock::take(scoreFile, "velmora");
    ASSERT_TRUE(running.held()) << running.problem();
    const fs::path trace = dir_ / "trace.jsonl";
    const fs::path frame = dir_ / "frame.png";
    const vo::sim::test::SimRunResult run = vo::sim::test::runSimProgram(
        "--dir " + dir_.string() + " --steps 5 --trace " + trace.string() + " --frame 0:" + frame.string());
    ASSERT_NE(run.status, -1);
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("in use by velmora (process " + std::to_string(::getpid()) + ")"), std::string::npos)
        << run.output;
    // Taking the lock must not create the score file, and the program must refuse before it opens
    // its trace or frame file.
    EXPECT_FALSE(fs::exists(scoreFile));
    EXPECT_FALSE(fs::exists(trace));
    EXPECT_FALSE(fs::exists(frame));
}

// Binary, so that carriage returns survive. A file that cannot be opened reads as empty, so two
// missing files would compare equal.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// --levels plays another set as if it were the folder's VO.lev, with a score
// file and a lock of its own beside score.vo2, which stays as it was.
TEST_F(SimRun, AnotherLevelSetPlaysWithItsOwnScoreFile) {
    // The set: the fixture's levels in reverse order.
    const std::string levels = fileBytes(dir_ / "VO.lev");
    // The level file is nothing but kLevelCount records of kRecordSize bytes, so it can be cut and
    // reordered without touching a header.
    ASSERT_EQ(levels.size(), std::size_t{levels::kRecordSize} * levels::kLevelCount);
    std::string reversed;
    for (int level = levels::kLevelCount - 1; level >= 0; --level) {
        reversed += levels.substr(std::size_t{levels::kRecordSize} * level, levels::kRecordSize);
    }
    const fs::path set = dir_ / "my set.lev";
    writeBytes(set, reversed);
    // The command goes through a shell, and the space in "my set.lev" would split the path without
    // the quotes.
    const std::string quotedSet = "'" + set.string() + "'";
    const std::string playersScores = "Ada Lovelace    00000005\r\n";
    writeBytes(dir_ / "score.vo2", playersScores);
    const std::string script = (dir_ / "script.txt").string();
    writeBytes(script, "1 championship\n1 left\n");
    // Ends with --trace so that each caller appends its own file. Both runs thus share seed, name,
    // steps and script.
    const std::string run = "--seed 7 --name Set --steps 400 --input " + script + " --trace ";

    const auto played = vo::sim::test::runSimProgram("--dir " + dir_.string() + " --levels " + quotedSet + " " + run +
                                                     (dir_ / "set.jsonl").string());
    ASSERT_EQ(played.status, 0) << played.output;
    // Computed from the same path text the program is given, since the name depends on that path.
    const std::string scoreFile = scores::levelSetScoreFileNameOf(set.string());
    EXPECT_EQ(fileBytes(dir_ / "score.vo2"), playersScores);
    ASSERT_TRUE(fs::exists(dir_ / scoreFile)) << scoreFile;
    // The name column is 16 wide: "Set" and 13 blanks.
    EXPECT_EQ(fileBytes(dir_ / scoreFile).substr(0, 16), "Set             ");

    // The same run in a folder whose own VO.lev is the set: the same trace.
    const fs::path other = dir_ / "other";
    fs::create_directories(other);
    writeBytes(other / "VO.lev", reversed);
    // No --levels here. Like the first run, this one starts without a score table, so the end
    // lines with their scores can be equal too.
    ASSERT_EQ(
        vo::sim::test::runSimProgram("--dir " + other.string() + " " + run + (dir_ / "own.jsonl").string()).status, 0);
    EXPECT_EQ(fileBytes(dir_ / "set.jsonl"), fileBytes(dir_ / "own.jsonl"));
    // Guards the comparison above, which two empty or missing traces would also pass.
    EXPECT_NE(fileBytes(dir_ / "set.jsonl").find("\"brickMap\""), std::string::npos);

    // Its lock is the set's own: a game on score.vo2 does not hold it up, a
    // game on the set does.
    {
        // The inner block limits this lock to the one run that must succeed in spite of it.
        const scores::ScoreLock player = scores::ScoreLock::take((dir_ / "score.vo2").string(), "velmora");
        ASSERT_TRUE(player.held());
        EXPECT_EQ(vo::sim::test::runSimProgram("--dir " + dir_.string() + " --levels " + quotedSet).status, 0);
    }
    const scores::ScoreLock setGame = scores::ScoreLock::take((dir_ / scoreFile).string(), "velmora");
    ASSERT_TRUE(setGame.held());
    EXPECT_EQ(vo::sim::test::runSimProgram("--dir " + dir_.string() + " --levels " + quotedSet).status, 3);
    // The set's lock is still held, but an empty set name is an unusable argument and gives 2, not
    // 3.
    EXPECT_EQ(vo::sim::test::runSimProgram("--dir " + dir_.string() + " --levels=").status, 2);
}

// Two sets of one name (every set the editor builds is VO.lev) in two
// folders keep two score tables and two locks; a player's score-VO.vo2 of an
// older game is carried over to the first of them that plays.
TEST_F(SimRun, TwoSetsOfOneNameKeepTwoTables) {
    const fs::path first = dir_ / "first";
    const fs::path second = dir_ / "second";
    for (const fs::path& folder : {first, second}) {
        fs::create_directories(folder);
        // The copies have the same name and the same bytes, so only their folders can tell the two
        // sets apart.
        fs::copy_file(dir_ / "VO.lev", folder / "VO.lev");
    }
    std::string oldScores = scores::trialScoreFileContent(9);
    // Nine characters replace nine, so the columns of the row stay where they were.
    oldScores.replace(0, 9, "Old Timer");
    writeBytes(dir_ / "score-VO.vo2", oldScores);
    const std::string firstFile = scores::levelSetScoreFileNameOf((first / "VO.lev").string());
    const std::string secondFile = scores::levelSetScoreFileNameOf((second / "VO.lev").string());
    ASSERT_NE(firstFile, secondFile);
    // Takes the set's folder, not its file. Seed and steps are fixed, so the calls differ only in
    // set and player name.
    auto play = [&](const fs::path& set, const std::string& name) {
        return vo::sim::test::runSimProgram("--dir " + dir_.string() + " --levels " + (set / "VO.lev").string() +
                                            " --seed 3 --steps 5 --name " + name);
    };
    const auto one = play(first, "One");
    ASSERT_EQ(one.status, 0) << one.output;
    EXPECT_FALSE(fs::exists(dir_ / "score-VO.vo2")) << "carried over, not copied";
    // The first 24 characters are the name and the number. The same run on a new table gives
    // 00000001 below, so the 9 can only come from the old table.
    EXPECT_EQ(fileBytes(dir_ / firstFile).substr(0, 24), "One             00000009") << "the old table, carried on";
    const auto two = play(second, "Two");
    ASSERT_EQ(two.status, 0) << two.output;
    EXPECT_EQ(fileBytes(dir_ / secondFile).substr(0, 24), "Two             00000001") << "a table of its own";
    // The second set's game must not have written to the first set's table.
    EXPECT_EQ(fileBytes(dir_ / firstFile).substr(0, 16), "One             ");

    // A game on the first set holds up the first set alone.
    const scores::ScoreLock firstGame = scores::ScoreLock::take((dir_ / firstFile).string(), "velmora");
    ASSERT_TRUE(firstGame.held());
    EXPECT_EQ(play(second, "Two").status, 0);
    EXPECT_EQ(play(first, "One").status, 3);
    // An older game still playing on score-VO.vo2 keeps it, and says so.
    writeBytes(dir_ / "score-VO.vo2", oldScores);
    // Without a table of its own the second set is again one that has not played, so the old file
    // would be carried over to it.
    fs::remove(dir_ / secondFile);
    const scores::ScoreLock olderGame = scores::ScoreLock::take((dir_ / "score-VO.vo2").string(), "velmora");
    const auto held = play(second, "Two");
    EXPECT_EQ(held.status, 3) << held.output;
    EXPECT_NE(held.output.find("score-VO.vo2 is in use"), std::string::npos) << held.output;
    // Refusing must leave the old table where it was, unchanged.
    EXPECT_EQ(fileBytes(dir_ / "score-VO.vo2"), oldScores);
}

}  // namespace
}  // namespace vo::sim

namespace vo::sim {
namespace {

TEST_F(SimRun, FramesAndStoredPicturesArePngFiles) {
    SimOptions o;
    o.dir = dir_.string();
    o.seed = 3;
    o.steps = 20;
    o.events = parseInputScript("1 left\n");
    const std::string frame0 = (dir_ / "f0.png").string();
    const std::string frame20 = (dir_ / "f20.png").string();
    // Frames are listed by step: 0 is the picture before the first step, 20 the one after the last
    // step of this run.
    o.frames[0].push_back(frame0);
    o.frames[20].push_back(frame20);
    o.picturesDir = (dir_ / "pictures").string();
    runSimulation(o);
    const display::Picture f0 = display::loadPng(frame0);
    const display::Picture f20 = display::loadPng(frame20);
    EXPECT_EQ(f0.width(), kPlayfieldWidth);
    EXPECT_EQ(f0.height(), kPlayfieldHeight);
    EXPECT_NE(f0, f20);  // the ball has moved
    // Eleven stored pictures, 0 to 10, with two-digit names: 7 is read from picture07.png.
    for (int k = 0; k <= 10; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "picture%02d.png", k);
        const display::Picture p = display::loadPng((dir_ / "pictures" / name).string());
        // PNG loses nothing, so the pixels must be equal, not just close.
        EXPECT_EQ(p.pixels(), assets::storedPicture(k).pixels()) << name;
    }
    EXPECT_EQ(display::loadPng((dir_ / "pictures" / "tile.png").string()).pixels(), assets::defaultTile().pixels());
}

}  // namespace
}  // namespace vo::sim
